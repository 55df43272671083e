#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bitmap.h"

// What the rules engine needs from the program around it: the game window,
// or a headless host in the tools and tests. Everything runs on one thread.
class WorldHost {
public:
    virtual ~WorldHost() = default;

    // Copy skin tile (col, row) onto field cell (x, y). The arguments come
    // straight from the rules; the host clips anything outside the skin or field.
    virtual void drawitem(int col, int row, int x, int y) = 0;

    // Announce a message pair. The host shows the text of its language and keeps
    // the first message until it hides the panel itself; later ones are dropped.
    virtual void showmessageimage(const std::string& english, const std::string& russian) = 0;

    // Enable or disable the simulation timer; enabling restarts its period.
    virtual void setSimulationTimer(bool enabled) = 0;

    // Put the field picture at (left, top) in the window.
    virtual void placeField(int left, int top) = 0;

    // The level label's caption changed (a pair, as for messages).
    virtual void setLevelCaption(const std::string& english, const std::string& russian) = 0;

    // One of the five counters changed; the status bar shows them.
    virtual void countersChanged() = 0;

    // Does the external level file of level n exist (a folder does not count)?
    virtual bool levelFileExists(std::uint32_t n) = 0;

    // The built-in level picture n (1..30); nullptr for any other n.
    virtual const Bitmap* builtinLevel(std::uint32_t n) = 0;

    // Load the external level file of level n; nullopt when it is missing or
    // not a readable bitmap.
    virtual std::optional<Bitmap> loadLevelFile(std::uint32_t n) = 0;
};
