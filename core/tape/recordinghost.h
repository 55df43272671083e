#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world.h"
#include "worldhost.h"

// A host without a screen: it remembers what the world asked of it (the tile
// last drawn on every cell, the first message, the simulation timer, the
// field's position) so that a run can be printed or checked.
class RecordingHost : public WorldHost {
public:
    struct Tile {
        int col = -1;  // -1: nothing drawn yet
        int row = -1;
    };
    struct Draw {
        int col, row, x, y;
    };
    struct Message {
        std::string english, russian;
    };

    RecordingHost();

    void drawitem(int col, int row, int x, int y) override;
    void showmessageimage(const std::string& english, const std::string& russian) override;
    void setSimulationTimer(bool enabled) override;
    void placeField(int left, int top) override;
    void setLevelCaption(const std::string& english, const std::string& russian) override;
    void countersChanged() override;
    bool levelFileExists(std::uint32_t n) override;
    const Bitmap* builtinLevel(std::uint32_t n) override;
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) override;

    // Hides the message panel: the next message is kept again.
    void hideMessage() { message.reset(); }

    // What the world has done so far.
    std::array<Tile, fieldCells> tiles{};
    std::optional<Message> message;          // the first one since hideMessage()
    std::vector<Message> allMessages;        // every call, in order
    bool timerOn = false;
    int timerStops = 0;                      // calls that disabled the timer
    int fieldLeft = 0;
    int fieldTop = 0;
    std::string captionEnglish;
    std::string captionRussian;
    int counterChanges = 0;
    bool logDraws = false;                   // keep every drawitem call in draws
    std::vector<Draw> draws;

    // Where levels come from; unset answers "missing".
    std::function<bool(std::uint32_t)> fileExists;
    std::function<std::optional<Bitmap>(std::uint32_t)> loadFile;
    std::function<const Bitmap*(std::uint32_t)> builtin;
};
