#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordinghost.h"
#include "tape.h"
#include "world.h"

struct ReplayResult {
    bool won = false;          // the timer stopped with the level passed
    std::uint64_t ticks = 0;   // ticks run
};

// Starts level n on a world prepared as a new game leaves it, then plays the
// tape: each line's key presses, then its ticks, while the simulation timer
// runs. `emit` receives every dump: after the level start and every tick with
// `trace`, else only the final one; with `trace`, one more when a key press
// has ended the run (its line's tick never ran).
ReplayResult runReplay(World& world, RecordingHost& host, std::uint32_t n, const std::vector<TapeLine>& tape,
                       bool trace, const std::function<void(const std::string&)>& emit);

// The same for a world the caller has prepared, as loading a saved game
// leaves it before its level start: the counters, the layers and templevel
// are kept (restoring is set), and level n starts from them.
ReplayResult runPrepared(World& world, RecordingHost& host, std::uint32_t n, const std::vector<TapeLine>& tape,
                         bool trace, const std::function<void(const std::string&)>& emit);
