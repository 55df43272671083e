#pragma once

#include <QByteArray>

#include <cstdint>

// The fields of a BMP file's headers that tell how its pixels are stored.
struct BmpHeader {
    bool valid = false;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative for a top-down picture
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t fileSize = 0;
};

BmpHeader readBmpHeader(const QByteArray& file);
