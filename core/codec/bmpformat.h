#pragma once

// Pieces of the BMP codec shared by the reader and the writer: colour
// channels described by bit masks, and palette lookup.

#include <cstdint>
#include <optional>
#include <vector>

#include "bitmap.h"
#include "rgb.h"

namespace bmp {

constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biRle8 = 1;
constexpr std::uint32_t biRle4 = 2;
constexpr std::uint32_t biBitfields = 3;
constexpr std::uint32_t biAlphaBitfields = 6;

// One colour channel of a 16 or 32-bit pixel: the value is (pixel >> shift)
// masked to `bits` bits.
struct Channel {
    int shift = 0;
    int bits = 0;
    std::uint32_t extract(std::uint32_t pixel) const { return (pixel >> shift) & ((std::uint64_t(1) << bits) - 1); }
    std::uint32_t place(std::uint32_t value) const { return value << shift; }
};

// The channel of a mask; nothing for a zero or non-contiguous mask, or one
// with bits above pixelBits.
std::optional<Channel> channelOf(std::uint32_t mask, int pixelBits);

// Channel value of `bits` bits -> 0..255, and back. Narrow channels (3 to 7
// bits) keep the standard palette levels 0, 128, 192 and 255 exact.
std::uint8_t expandChannel(std::uint32_t value, int bits);
std::uint32_t reduceChannel(std::uint8_t level, int bits);

struct Masks {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};
// 5-5-5 for 16 bits, 8-8-8 for 32 bits.
Masks defaultMasks(int bitsPerPixel);
// The masks a 16 or 32-bit picture is written with: its own when they are
// explicit and usable, the defaults otherwise.
Masks effectiveMasks(const PixelFormat& f);
// Each mask one run of bits inside the pixel, red, green and blue non-zero,
// no two overlapping.
bool masksUsable(const Masks& m, int bitsPerPixel);

// The depth a picture is written with (24 for anything unsupported).
int effectiveDepth(const PixelFormat& f);
// The palette a 1, 4 or 8-bit picture is written with: its own, cut to the
// depth, or the standard one when it has none.
std::vector<Rgb> effectivePalette(const PixelFormat& f);

// Index of c in the palette, or of its nearest colour (least squared
// distance, lowest index on a tie). The palette must not be empty.
int nearestIndex(const std::vector<Rgb>& palette, Rgb c);

}  // namespace bmp
