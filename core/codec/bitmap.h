#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rgb.h"

// How a picture is stored in its file, kept so that saving writes it back in
// the same form (a level loaded in the editor keeps its pixel format).
struct PixelFormat {
    int bitsPerPixel = 24;             // 1, 4, 8, 16, 24 or 32
    std::vector<Rgb> palette;          // for 1, 4 and 8 bits
    bool bitfields = false;            // true when the masks below were given explicitly
    std::uint32_t redMask = 0;         // 16 and 32 bits; defaults are 5-5-5 and 8-8-8
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
    std::uint32_t alphaMask = 0;

    // The file's own form, so that a rewrite looks like the original.
    int headerSize = 40;               // info header: 12 (core), 40, 52, 56, 108 or 124 bytes
    std::uint32_t compression = 0;     // as read: 0 none, 1 RLE8, 2 RLE4, 3 or 6 bitfields;
                                       // RLE pictures are written uncompressed
    bool topDown = false;              // rows stored top row first (negative height)
    std::int32_t xPixelsPerMetre = 0;  // resolution fields, written back as read
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t importantColours = 0;  // the header field, written back as read
    std::vector<std::uint8_t> colourSpace;  // 108/124-byte headers: the bytes after the masks
    // The mask fields of a 52-byte or larger header where the pixels do not
    // use them (a 24-bit picture, say), written back as read.
    std::array<std::uint32_t, 4> unusedMasks{};

    bool operator==(const PixelFormat&) const = default;
};

// A picture in memory: pixels are read and set as 24-bit colours, the
// original pixel format travels with them.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // (x, y) from the top-left corner as displayed; the caller keeps them inside.
    Rgb pixel(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    void setPixel(int x, int y, Rgb c) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c; }

    const PixelFormat& format() const { return format_; }
    PixelFormat& format() { return format_; }

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_;
    std::vector<Rgb> pixels_;
};
