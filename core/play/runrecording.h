#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gamelevels.h"
#include "runrecorder.h"
#include "world.h"

// A won run as the mid-end hands it on to be kept: its tape and where the
// tape belongs (nowhere for a built-in level).
struct WonRun {
    std::string tape;
    std::optional<ProofHome> home;
    bool recordable = true;   // false: a key press no tape can say, the tape is not kept
};

// Keeps the tapes of won runs: judges each and writes it where it belongs
// when the keep rule lets it. The game does that off its window's thread.
class RunKeeper {
public:
    virtual ~RunKeeper() = default;
    virtual void keep(WonRun run) = 0;
};

// The recording of every run of a level from its start: the key presses
// that reached the world and the ticks, until the run is won or dropped.
class RunRecording {
public:
    // A new run from the level start; a run without a home keeps no tape.
    void start(ReplayCommand command, std::optional<ProofHome> home);
    // The run is over without a tape (a Load interrupted it).
    void drop() { recorder_.stop(); }

    // A key press that reached the world in play (not ignored by it).
    void key(std::uint16_t vk, bool shift, bool ctrl, bool alt, const std::array<std::uint8_t, keyslot::count>& bindings);
    void tick() { recorder_.tick(); }

    // After a key press or a tick: the run that has just been won ends here.
    std::optional<WonRun> afterStep(const World& world, bool timerOn);

    const RunRecorder& recorder() const { return recorder_; }

private:
    RunRecorder recorder_;
    std::optional<ProofHome> home_;
};
