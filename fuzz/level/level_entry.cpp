// A level start from an external level file, then a few hundred ticks with
// keys. The input is a BMP file followed by key bytes: the file's own size
// field says where the picture ends (no key bytes when it points past the
// input). Besides the sanitizers' checks, every cell keeps one of the twelve
// kinds (see playthrough.h).

#include <cstdint>

#include "bmpcodec.h"
#include "nullhost.h"
#include "playthrough.h"
#include "world.h"

namespace {
constexpr int ticks = 300;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t pictureSize = size;
    if (size >= 6) {
        std::uint32_t field = 0;
        for (int i = 0; i < 4; ++i) field |= std::uint32_t(data[2 + i]) << (8 * i);
        if (field <= size) pictureSize = field;
    }
    BmpResult level = readBmp(data, pictureSize);
    if (!level.bitmap) return 0;

    NullHost host(std::move(level.bitmap));
    World world(host, 1024, 768);
    // As a new game leaves the world before the first level of the external levels.
    world.lives = 3;
    world.bombs = 5;
    world.internallevels = 0;
    world.startlevel(1);
    playthrough(world, host, data + pictureSize, size - pictureSize, ticks);
    return 0;
}
