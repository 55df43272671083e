#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tape.h"
#include "world.h"

// A tape played one timer period at a time, computing exactly what the replay
// tool computes in one go: a line's key presses before its first tick, then
// its ticks, while the simulation timer runs.
class TapeCursor {
public:
    explicit TapeCursor(Tape tape) : tape_(std::move(tape)) {}

    // One period: the key presses when a step begins, then one tick.
    // `timerOn` tells whether the world's simulation timer still runs. True
    // when the run has ended: the tape ran out or the timer stopped.
    bool step(World& world, const std::function<bool()>& timerOn);

    std::uint64_t ticks() const { return ticks_; }
    bool ended() const { return step_ >= tape_.steps(); }

private:
    Tape tape_;
    std::size_t step_ = 0;
    std::uint32_t tickInStep_ = 0;
    std::uint64_t ticks_ = 0;
};
