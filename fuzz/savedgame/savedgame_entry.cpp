// A damaged saved game: the decoder, then a load as the game does it (the
// state restored into the world, then the restoring level start) with a null
// host, then a few hundred ticks with random keys drawn from the input's hash.
// Besides the sanitizers' checks: a game that decodes encodes back to bytes
// that decode to the same game (when its counters are small enough to write
// out), and every cell keeps one of the twelve kinds (see playthrough.h).

#include <array>
#include <cstdint>
#include <cstdlib>

#include "nullhost.h"
#include "playthrough.h"
#include "savedgame.h"
#include "savedgamestate.h"
#include "world.h"

namespace {
constexpr int ticks = 300;
// A counter of a million is written as 50000 bytes; larger ones are left out
// of the round trip.
constexpr std::uint32_t roundTripLimit = 1000000;

bool same(const SavedGame& a, const SavedGame& b) {
    return a.internallevels == b.internallevels && a.levelnumber == b.levelnumber && a.lives == b.lives &&
           a.bombs == b.bombs && a.kinds == b.kinds && a.motion == b.motion && a.blast1 == b.blast1 &&
           a.blast0 == b.blast0 && a.smoke == b.smoke;
}

void checkRoundTrip(const SavedGame& game) {
    if (game.levelnumber > roundTripLimit || std::uint32_t(game.lives) > roundTripLimit ||
        std::uint32_t(game.bombs) > roundTripLimit)
        return;
    const std::vector<std::uint8_t> bytes = encodeSavedGame(game);
    const SavedGameResult again = decodeSavedGame(bytes.data(), bytes.size());
    if (!again.game || !same(*again.game, game)) std::abort();
}

// FNV-1a of the input seeds a xorshift generator: the same file always
// plays the same keys.
std::array<std::uint8_t, ticks> keysFor(const std::uint8_t* data, std::size_t size) {
    std::uint64_t state = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 1099511628211ull;
    if (state == 0) state = 1;
    std::array<std::uint8_t, ticks> keys{};
    for (std::uint8_t& key : keys) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        key = std::uint8_t(state);
    }
    return keys;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SavedGameResult loaded = decodeSavedGame(data, size);
    if (!loaded.game) {
        if (loaded.error.empty()) std::abort();
        return 0;
    }
    checkRoundTrip(*loaded.game);

    NullHost host;
    World world(host, 1024, 768);
    restoreSavedGame(world, *loaded.game);
    world.startlevel(world.levelnumber);
    const auto keys = keysFor(data, size);
    playthrough(world, host, keys.data(), keys.size(), ticks);
    return 0;
}
