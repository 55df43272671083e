#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "levelsource.h"
#include "runtaping.h"
#include "world.h"

// The game's recording of its runs: every run of a level from its start is
// taped; a won run of a level file keeps its tape where the level source
// says, a built-in level's keeps none. What becomes of a won run's tape is
// told on stderr.
class LevelRecording {
public:
    // A run of level n begins; the world holds the counts it begins with.
    void begin(const World& world, std::uint32_t n, const LevelSource& levels);
    // The run is over without a tape (the level could not start, or a Load
    // interrupted it).
    void drop() { taping_.drop(); }

    // A key press that reached the world in play (not ignored by it).
    void key(std::uint16_t vk, bool shift, bool ctrl, bool alt,
             const std::array<std::uint8_t, keyslot::count>& bindings)
    {
        taping_.key(vk, shift, ctrl, alt, bindings);
    }
    void tick() { taping_.tick(); }

    struct Step {
        bool won = false;   // the run has just been won
        // The won run's tape could not be written: what the player is told,
        // in English and Russian.
        std::optional<std::array<QString, 2>> failure;
    };
    // After every key press and tick.
    Step afterStep(const World& world, bool timerOn);

    const RunRecorder& recorder() const { return taping_.recorder(); }

private:
    RunTaping taping_;
};
