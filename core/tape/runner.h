#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "recordinghost.h"
#include "tape.h"
#include "world.h"

// What a game in progress brings to the level: the lives and bombs left over
// from the levels before (or from a saved game). A new game brings 3 and 5.
struct CarriedOver {
    std::int32_t lives = 3;
    std::int32_t bombs = 5;
};

struct ReplayResult {
    bool won = false;          // the timer stopped with the level passed
    std::uint64_t ticks = 0;   // ticks run
    bool stopped = false;      // the caller's stop ended the run before the tape did
};

// Starts level n on a world prepared as a game that arrives with `carried`
// leaves it (a new game by default), then plays the tape: each line's key presses, then its ticks, while the simulation timer
// runs. `emit` receives every dump: after the level start and every tick with
// `trace`, else only the final one; with `trace`, one more when a key press
// has ended the run (its line's tick never ran). `stop`, when given, is asked
// before every tick and ends the run early when it answers true (a caller
// that gives up on a long tape, or sets a tick budget); such a run is no win.
ReplayResult runReplay(World& world, RecordingHost& host, std::uint32_t n, const Tape& tape,
                       bool trace, const std::function<void(const std::string&)>& emit,
                       const CarriedOver& carried = {}, const std::function<bool()>& stop = {});

// The same for a world the caller has prepared, as loading a saved game
// leaves it before its level start: the counters, the layers and templevel
// are kept (restoring is set), and level n starts from them.
ReplayResult runPrepared(World& world, RecordingHost& host, std::uint32_t n, const Tape& tape,
                         bool trace, const std::function<void(const std::string&)>& emit,
                         const std::function<bool()>& stop = {});
