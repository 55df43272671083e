/*
 * Converts between the 60 by 40 ASCII test level and a picture. Each character becomes its kind's
 * colour, and each pixel goes back to its kind's character, with '?' for colours outside the
 * table. It also reads a whole file into bytes.
 */
#include "levelpicture.h"

#include <fstream>
#include <iterator>

#include "cellkind.h"
#include "testlevel.h"

Bitmap testLevelPicture(PixelFormat format) {
    Bitmap picture(60, 40, std::move(format));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) picture.setPixel(x, y, cell::colour(*cell::fromAscii(testLevel[y][x])));
    return picture;
}

std::vector<std::string> asciiOf(const Bitmap& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.pixel(x, y);
            const cell::Kind kind = cell::fromColour(c);
            // fromColour gives empty both for true empty and for any unknown colour, so a pixel
            // mapped to empty that is not empty's own colour prints '?'.
            row += kind == cell::empty && c != cell::colour(cell::empty) ? '?' : cell::toAscii(kind);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> testLevelAscii() { return {std::begin(testLevel), std::end(testLevel)}; }

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
