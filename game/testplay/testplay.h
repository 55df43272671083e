#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap.h"
#include "playhost.h"
#include "playoptions.h"
#include "runner.h"
#include "tapecursor.h"
#include "windowmode.h"

class PlaybackLabel;

// Test play of one level file (--play) and a tape watched on it (--watch),
// in the game window with the player's own settings: the level starts at
// once, without title or menu; Esc or the quick-exit key end the program.
class TestPlay : public WindowMode {
public:
    // `number` is the level's number (the window's level source holds its
    // picture); `tape` the tape a watch plays; `counts` what the level
    // starts with.
    TestPlay(PlayHost& host, PlayOptions::Mode mode, std::uint32_t number, Tape tape,
             CarriedOver counts);

    void start();

    bool keyDown(int key) override;
    bool simulationPeriod() override;
    bool menuKeysAct() const override { return false; }   // test play has no menu
    void runWon() override { won_ = true; }
    // 0 when the level was won (or the watched tape won it), else 1.
    int exitStatus() const override { return won_ ? 0 : 1; }

private:
    bool watching() const { return mode_ == PlayOptions::Mode::watch; }
    void startingCounts();
    void restartLevel();
    void togglePause();
    void changeSpeed(int factor);
    void endWatch();

    PlayHost& host_;
    PlayOptions::Mode mode_;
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

// Test play or watching as `options` say, of `level` (the level file's
// picture, read before the window opened), in `window` from now on.
void startTestPlay(PlayHost& window, const PlayOptions& options, Bitmap level, Tape tape,
                   CarriedOver counts);
