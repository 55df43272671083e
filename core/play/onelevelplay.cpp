// The configurations of one level: test play of a level file and a tape
// watched on it.

#include <algorithm>

#include "gamesession.h"
#include "sessiontexts.h"
#include "timerperiod.h"

using session::pauseText;
using session::vkEnter;

void GameSession::startTestPlay(std::uint32_t n, CarriedOver counts) {
    mode_ = Mode::testPlay;
    number_ = n;
    counts_ = counts;
    savedGame_.clear();
    world_.internallevels = 0;
    view_.showLevelAtOnce();
    resetForRun(counts);
    beginLevel(n, true);
}

void GameSession::startWatch(std::uint32_t n, Tape tape, CarriedOver counts) {
    mode_ = Mode::watch;
    number_ = n;
    counts_ = counts;
    cursor_.emplace(std::move(tape));
    savedGame_.clear();
    world_.internallevels = 0;
    view_.showLevelAtOnce();
    resetForRun(counts);
    view_.showPlayback(speed_);
    beginLevel(n, false);   // a watched tape is not recorded again
}

bool GameSession::oneLevelKey(int vk, const KeyBindings& bindings) {
    constexpr int vkEscape = 27, vkPause = 19;
    constexpr int vkAdd = 107, vkSubtract = 109;       // keypad + and -
    constexpr int vkOemPlus = 187, vkOemMinus = 189;   // = / + and - / _
    if (vk == 0) return mode_ == Mode::watch;   // a key without a code matches no binding, not even an unbound slot
    const auto bound = [&](keyslot::Slot s) { return bindings[std::size_t(s)] == vk; };
    if (vk == vkEscape || bound(keyslot::exit)) {
        view_.exitProgram();
        return true;
    }
    if (mode_ == Mode::watch) {
        if (watchEnded_) {
            if (vk == vkEnter) view_.exitProgram();
        } else if (vk == vkPause || bound(keyslot::pause)) {
            togglePlaybackPause();
        } else if (vk == vkAdd || vk == vkOemPlus) {
            changeSpeed(2);
        } else if (vk == vkSubtract || vk == vkOemMinus) {
            changeSpeed(-2);
        }
        return true;   // nothing else reaches the world: the tape plays it
    }
    if (world_.phase == phase_level_done && vk == vkEnter) {
        view_.exitProgram();
        return true;
    }
    if (world_.phase == phase_life_lost && vk == vkEnter) {
        // Again from the level's start, with the counts it was started with.
        setSimulationTimer(false);
        hideMessage();
        resetForRun(counts_);
        beginLevel(number_, true);
        return true;
    }
    return false;
}

void GameSession::togglePlaybackPause() {
    playbackPaused_ = !playbackPaused_;
    if (playbackPaused_) {
        setSimulationTimer(false);
        // A message already shown (a death) stays; the pause then shows none.
        pauseShown_ = !messageShown_;
        if (pauseShown_) announce(pauseText);
        return;
    }
    if (pauseShown_) hideMessage();
    pauseShown_ = false;
    setSimulationTimer(true);
}

void GameSession::changeSpeed(int factor) {
    speed_ = factor > 0 ? std::min(speed_ * factor, 8) : std::max(speed_ / -factor, 1);
    view_.setTimerPeriod(timerPeriodMs / speed_);
    view_.showPlayback(speed_);
}

void GameSession::endWatch() {
    watchEnded_ = true;
    won_ = !timerOn_ && world_.phase == phase_level_done;
    setSimulationTimer(false);
    if (!won_ && !messageShown_) announce({"The tape has ended without a win", "Запись кончилась без победы"});
}

int GameSession::exitStatus() const {
    if (!oneLevel()) return 0;
    return won_ ? 0 : 1;
}

