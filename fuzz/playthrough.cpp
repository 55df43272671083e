#include "playthrough.h"

#include <cstdlib>

#include "cellkind.h"
#include "keyslots.h"

namespace {
constexpr std::uint8_t enter = 12;

// Runs after every tick over every cell: left out of the fuzzer's coverage,
// whose comparison tracing made it most of a run's time and which it could
// not learn from (the check never depends on the input but through the rules).
#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
void checkKinds(const World& world) {
    bool outside = false;
    for (const std::uint8_t kind : world.kindlayer) outside |= kind >= cell::kindCount;
    if (outside) std::abort();
}
}  // namespace

void playthrough(World& world, NullHost& host, const std::uint8_t* keys, std::size_t count, int ticks) {
    checkKinds(world);
    for (int t = 0; t < ticks; ++t) {
        if (std::size_t(t) < count) {
            const std::uint8_t key = keys[t];
            const std::uint8_t slot = key & 15;
            const bool shift = key & 16, ctrl = key & 32, alt = key & 64;
            if (slot < keyslot::count) {
                world.playKey(keyslot::defaults[slot], shift, ctrl, alt, keyslot::defaults);
            } else if (slot == enter && (!host.timerOn || world.phase == phase_life_lost)) {
                world.restoring = 0;
                world.startlevel(world.levelnumber);
            }
        }
        if (host.timerOn) world.tick();
        checkKinds(world);
    }
}
