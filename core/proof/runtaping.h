#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bitmap.h"
#include "keepproof.h"
#include "runrecorder.h"
#include "world.h"

// The game's recording of every run of a level from its start, and the
// keeping of a won run's tape as the proof of its level file.
class RunTaping {
public:
    // Where a won run's tape is kept, and the level it proves (the old tape
    // there is played on it to see whether it still wins).
    struct Home {
        std::string tapePath;
        std::string levelPath;
        Bitmap level;
    };

    // A new run from the level start; a run without a home keeps no tape.
    void start(ReplayCommand command, std::optional<Home> home);
    // The run is over without a tape (a Load interrupted it).
    void drop() { recorder_.stop(); }

    // A key press that reached the world in play (not ignored by it).
    void key(std::uint16_t vk, bool shift, bool ctrl, bool alt, const std::array<std::uint8_t, keyslot::count>& bindings);
    void tick() { recorder_.tick(); }

    struct Win {
        bool won = false;                 // the run has just been won
        bool unrecordable = false;        // a key press no tape can say: no tape kept
        std::optional<KeepResult> kept;   // what became of its tape, when it has a home
        std::string tapePath;
    };
    // After a key press or a tick: a run that has just been won ends here and
    // its tape is kept.
    Win afterStep(const World& world, bool timerOn);

    const RunRecorder& recorder() const { return recorder_; }

private:
    RunRecorder recorder_;
    std::optional<Home> home_;
};
