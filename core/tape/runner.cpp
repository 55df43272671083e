#include "runner.h"

#include "dump.h"
#include "keyslots.h"

ReplayResult runReplay(World& world, RecordingHost& host, std::uint32_t n, const Tape& tape,
                       bool trace, const std::function<void(const std::string&)>& emit,
                       const CarriedOver& carried, const std::function<bool()>& stop) {
    // As a new game, or the level before, leaves the world.
    world.lives = carried.lives;
    world.bombs = carried.bombs;
    world.blastparity = 0;
    world.animframe = 0;
    world.playeracted = 0;
    world.restoring = 0;
    return runPrepared(world, host, n, tape, trace, emit, stop);
}

ReplayResult runPrepared(World& world, RecordingHost& host, std::uint32_t n, const Tape& tape,
                         bool trace, const std::function<void(const std::string&)>& emit,
                         const std::function<bool()>& stop) {
    ReplayResult r;
    host.hideMessage();
    world.startlevel(n);
    if (trace) emit(formatDump(world, host, 0));

    bool undumped = !trace;  // state changed since the last dump
    for (std::size_t step = 0; step < tape.steps(); ++step) {
        if (!host.timerOn || r.stopped) break;
        for (const TapeEvent& ev : tape.events(step)) {
            world.playKey(ev.vk, ev.shift, ev.ctrl, false, keyslot::defaults);
            undumped = true;
        }
        for (std::uint32_t k = 0; k < tape.ticks(step) && host.timerOn; ++k) {
            if (stop && stop()) {
                r.stopped = true;
                break;
            }
            world.tick();
            ++r.ticks;
            if (trace) {
                emit(formatDump(world, host, r.ticks));
                undumped = false;
            }
        }
    }
    if (undumped) emit(formatDump(world, host, r.ticks));
    // A win stops the timer; a death later in the same explosion pass can
    // still turn the phase to phase_life_lost, which is no win.
    r.won = !host.timerOn && world.phase == phase_level_done;
    return r;
}
