#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bitmap.h"
#include "playoptions.h"
#include "runtaping.h"
#include "tapecursor.h"

class TForm1;
class PlaybackLabel;

// Test play of one level file (--play) and a tape watched on it (--watch),
// in the game window with the player's own settings: the level starts at
// once, without title or menu; Esc or the quick-exit key end the program.
class TestPlay {
public:
    // `level` is the level file's picture, read before the window opened;
    // `tape` the tape a watch plays; `counts` what the level starts with.
    TestPlay(TForm1& form, PlayOptions options, Bitmap level, Tape tape, CarriedOver counts);

    void start();

    // The keys of this mode, before the window's own dispatch; true when the
    // key was taken here.
    bool keyDown(int key);

    bool watching() const { return options_.mode == PlayOptions::Mode::watch; }
    // One period of the simulation timer while watching.
    void watchStep();

    // The level file's folder stands for the levels folder; the level itself
    // is the picture read at the start.
    bool levelFileExists(std::uint32_t n) const;
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const;

    // How a run of the level is recorded, and where its winning tape goes.
    ReplayCommand runCommand() const;
    RunTaping::Home proofHome() const;

    void runWon() { won_ = true; }
    // 0 when the level was won (or the watched tape won it), else 1.
    int exitStatus() const { return won_ ? 0 : 1; }

private:
    void startingCounts();
    void restartLevel();
    void togglePause();
    void changeSpeed(int factor);
    void endWatch();

    TForm1& form_;
    PlayOptions options_;
    Bitmap level_;
    std::uint32_t number_;
    CarriedOver counts_;
    TapeCursor cursor_;
    bool won_ = false;
    bool watchEnded_ = false;
    bool paused_ = false;
    bool pauseShown_ = false;  // the pause message is ours to hide
    int speed_ = 1;            // 1, 2, 4 or 8 ticks per game period
    PlaybackLabel* playback_ = nullptr;   // while watching; the status bar owns it
};
