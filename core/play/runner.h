#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gamesession.h"
#include "recordinghost.h"
#include "recordingview.h"
#include "carriedover.h"
#include "tape.h"
#include "world.h"

struct ReplayResult {
    bool won = false;          // the timer stopped with the level passed
    std::uint64_t ticks = 0;   // ticks run
    bool stopped = false;      // the caller's stop ended the run before the tape did
};

// A tape played on the game's mid-end without a window, as the replay tool
// and the judge play it. Set the levels on `host` (fileExists, loadFile,
// builtin) and, for a level file, world.internallevels before a run.
class Replay {
public:
    Replay(int screenWidth, int screenHeight);

    // What the run showed, and where its levels come from.
    RecordingHost host;

private:
    RecordingView view_{host};
    GameSession session_;

public:
    World& world;

    // Starts level n as a game that arrives with `carried` leaves it (a new
    // game by default), then plays the tape: each line's key presses, then
    // its ticks, while the simulation timer runs. `emit` receives every dump:
    // after the level start and every tick with `trace`, else only the final
    // one; with `trace`, one more when a key press has ended the run (its
    // line's tick never ran). `stop`, when given, is asked before every tick
    // and ends the run early when it answers true (a caller that gives up on
    // a long tape, or sets a tick budget); such a run is no win.
    ReplayResult run(std::uint32_t n, const Tape& tape, bool trace, const std::function<void(const std::string&)>& emit,
                     const CarriedOver& carried = {}, const std::function<bool()>& stop = {});

    // The same for a world the caller has prepared, as loading a saved game
    // leaves it before its level start: the counters, the layers and
    // templevel are kept (restoring is set), and level n starts from them.
    ReplayResult runPrepared(std::uint32_t n, const Tape& tape, bool trace,
                             const std::function<void(const std::string&)>& emit,
                             const std::function<bool()>& stop = {});

private:
    ReplayResult play(const Tape& tape, bool trace, const std::function<void(const std::string&)>& emit,
                      const std::function<bool()>& stop);
};
