#include "bmpformat.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "bmpcodec.h"

namespace bmp {
namespace {
std::uint32_t maxOf(int bits) { return std::uint32_t((std::uint64_t(1) << bits) - 1); }

// Narrow channels hold the standard levels 128 and 192 as the value just
// below the exact scaled one (128 -> 15 on 5 bits) and accept the value just
// above it too (16), which is what a plain shift of the 8-bit value gives.
bool keepsLevels(int bits) { return bits >= 3 && bits <= 7; }
std::uint32_t levelBelow(std::uint8_t level, int bits) { return std::uint32_t(level) * maxOf(bits) / 255; }
}  // namespace

std::optional<Channel> channelOf(std::uint32_t mask, int pixelBits) {
    if (mask == 0) return std::nullopt;
    if (pixelBits < 32 && (std::uint64_t(mask) >> pixelBits) != 0) return std::nullopt;
    const int shift = std::countr_zero(mask);
    const std::uint32_t run = mask >> shift;
    if ((run & (run + 1)) != 0) return std::nullopt;  // not one block of ones
    return Channel{shift, std::popcount(run)};
}

std::uint8_t expandChannel(std::uint32_t value, int bits) {
    if (bits <= 0) return 0;
    const std::uint32_t max = maxOf(bits);
    if (keepsLevels(bits)) {
        for (std::uint8_t level : {std::uint8_t(128), std::uint8_t(192)}) {
            const std::uint32_t below = levelBelow(level, bits);
            if (value == below || value == below + 1) return level;
        }
    }
    return std::uint8_t((std::uint64_t(value) * 255 + max / 2) / max);
}

std::uint32_t reduceChannel(std::uint8_t level, int bits) {
    if (bits <= 0) return 0;
    const std::uint32_t max = maxOf(bits);
    const std::uint32_t scaled = std::uint32_t((std::uint64_t(level) * max + 127) / 255);
    if (!keepsLevels(bits)) return scaled;
    // Two values read as each standard level, so the plain scaled value may
    // not be the one that reads back nearest: try its neighbours, lower first
    // (which writes 128 as 15 on 5 bits).
    std::uint32_t best = scaled;
    int bestDistance = 256;
    for (std::uint32_t v = scaled > 0 ? scaled - 1 : 0; v <= std::min(scaled + 1, max); ++v) {
        const int distance = std::abs(int(expandChannel(v, bits)) - int(level));
        if (distance < bestDistance) best = v, bestDistance = distance;
    }
    return best;
}

Masks defaultMasks(int bitsPerPixel) {
    if (bitsPerPixel == 16) return {0x7C00, 0x03E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
}

bool masksUsable(const Masks& m, int bitsPerPixel) {
    const bool disjoint = (m.red & m.green) == 0 && (m.red & m.blue) == 0 && (m.green & m.blue) == 0 &&
                          ((m.red | m.green | m.blue) & m.alpha) == 0;
    return disjoint && channelOf(m.red, bitsPerPixel) && channelOf(m.green, bitsPerPixel) &&
           channelOf(m.blue, bitsPerPixel) && (m.alpha == 0 || channelOf(m.alpha, bitsPerPixel));
}

Masks effectiveMasks(const PixelFormat& f) {
    const int depth = effectiveDepth(f);
    const Masks own{f.redMask, f.greenMask, f.blueMask, f.alphaMask};
    if (f.bitfields && masksUsable(own, depth)) return own;
    return defaultMasks(depth);
}

int effectiveDepth(const PixelFormat& f) {
    switch (f.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: return f.bitsPerPixel;
    default: return 24;
    }
}

std::vector<Rgb> effectivePalette(const PixelFormat& f) {
    const int depth = effectiveDepth(f);
    if (depth > 8) return {};
    const std::size_t capacity = std::size_t(1) << depth;
    std::vector<Rgb> palette = f.palette;
    if (palette.empty()) palette = depth == 1 ? std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}} : standardPalette();
    if (palette.size() > capacity) palette.resize(capacity);
    return palette;
}

int nearestIndex(const std::vector<Rgb>& palette, Rgb c) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = long(palette[i].r) - c.r, dg = long(palette[i].g) - c.g, db = long(palette[i].b) - c.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

}  // namespace bmp
