#pragma once

#include <cstdint>

// What the proof line says.
struct ProofVerdict {
    enum class State { none, wins, noLongerWins };
    State state = State::none;
    std::uint64_t ticks = 0;   // for wins: the ticks of the shortest winning tape
    bool pendingWins = false;  // the pending tape is that shortest one
};
