/*
 * Picks and produces the stored pixel format of a built-in level. builtinStorage stores the twelve
 * listed level numbers as 16-bit pictures and every other number as a 4-bit palette picture.
 * inStorageForm copies a picture pixel by pixel into a bitmap of the chosen format.
 */
#include "levelstorage.h"

#include <algorithm>
#include <array>

#include "bmpcodec.h"

LevelStorage builtinStorage(std::uint32_t n) {
    static constexpr std::array<std::uint32_t, 12> sixteenBit{1, 2, 6, 7, 9, 10, 13, 14, 17, 18, 22, 24};
    return std::find(sixteenBit.begin(), sixteenBit.end(), n) != sixteenBit.end() ? LevelStorage::rgb555
                                                                                 : LevelStorage::palette4;
}

Bitmap inStorageForm(const Bitmap& level, LevelStorage storage) {
    PixelFormat format;
    if (storage == LevelStorage::palette4) {
        format.bitsPerPixel = 4;
        format.palette = standardPalette();
    } else {
        format.bitsPerPixel = 16;  // default masks: 5-5-5
    }
    Bitmap out(level.width(), level.height(), format);
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x) out.setPixel(x, y, level.pixel(x, y));
    return out;
}
