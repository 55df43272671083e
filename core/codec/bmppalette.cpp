/*
 * Supplies a shared 16-colour palette and builds a new 60 by 40 level picture at 4 bits in it.
 * Border cells get the wall colour and the inside gets ground; both are entries of that palette.
 */
#include "bmpcodec.h"

// Built once, on the first call, and returned by reference to every caller.
const std::vector<Rgb>& standardPalette() {
    static const std::vector<Rgb> palette{
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return palette;
}

Bitmap newLevelBitmap() {
    constexpr int width = 60, height = 40;
    constexpr Rgb wall{255, 0, 0}, ground{128, 0, 0};
    PixelFormat format;
    format.bitsPerPixel = 4;
    format.palette = standardPalette();
    Bitmap level(width, height, std::move(format));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // True only on the outermost rows and columns.
            const bool ring = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            level.setPixel(x, y, ring ? wall : ground);
        }
    return level;
}
