#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tape.h"

class GameSession;

// A tape played on the mid-end one timer period at a time: a line's key
// presses before its first tick, then its ticks, while the simulation timer
// runs. A watched tape moves so, and a replay runs it in one go.
class TapeCursor {
public:
    explicit TapeCursor(Tape tape) : tape_(std::move(tape)) {}

    struct Period {
        bool keys = false;      // a line's key presses were played
        bool ticked = false;    // one tick ran
        bool stopped = false;   // `stop` said no before the tick
        bool over = false;      // the run has ended: the tape ran out or the timer stopped
    };
    // One period: the key presses when a line begins, then one tick unless
    // `stop` (asked before every tick) answers true.
    Period step(GameSession& session, const std::function<bool()>& stop = {});

    std::uint64_t ticks() const { return ticks_; }
    bool ended() const { return step_ >= tape_.steps(); }

private:
    Tape tape_;
    std::size_t step_ = 0;
    std::uint32_t tickInStep_ = 0;
    bool keysPlayed_ = false;   // the current line's key presses (a stop may come between them and its tick)
    std::uint64_t ticks_ = 0;
};
