// Reading and writing one 60 x 40 level in the forms levels come in.

#include <benchmark/benchmark.h>

#include "bmpcodec.h"

namespace {
// Depths of 8 bits or fewer get the standard 16-colour palette; wider depths keep no masks, so the
// default ones apply.
PixelFormat formatOf(int bpp) {
    PixelFormat f;
    f.bitsPerPixel = bpp;
    if (bpp <= 8) f.palette = standardPalette();
    return f;
}

Bitmap level(int bpp) {
    Bitmap picture = newLevelBitmap();
    Bitmap result(picture.width(), picture.height(), formatOf(bpp));
    // About one pixel in eleven becomes a standard colour chosen by x + y, breaking the new
    // level's uniform rows.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            result.setPixel(x, y, (x * 7 + y * 3) % 11 == 0 ? standardPalette()[std::size_t(x + y) % 16] : picture.pixel(x, y));
    return result;
}

void readLevel(benchmark::State& state) {
    // The file image is written once, before the loop, so only reading is timed.
    const std::vector<std::uint8_t> bytes = writeBmp(level(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(readBmp(bytes.data(), bytes.size()));
}

void writeLevel(benchmark::State& state) {
    const Bitmap picture = level(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(writeBmp(picture));
}
}  // namespace

BENCHMARK(readLevel)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Arg(32);
BENCHMARK(writeLevel)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Arg(32);
