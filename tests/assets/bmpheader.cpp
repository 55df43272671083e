/*
 * Pulls the storage fields out of a BMP's file and info headers at fixed little-endian offsets,
 * without reading any pixels.
 */
#include "bmpheader.h"

namespace {
// Reads n bytes at `at` as little-endian, shifting in the highest byte first; bytes 0x34, 0x12
// give 0x1234.
std::uint32_t le(const QByteArray& b, int at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}
}  // namespace

BmpHeader readBmpHeader(const QByteArray& file) {
    BmpHeader h;
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return h;
    h.fileSize = le(file, 2, 4);
    h.pixelOffset = le(file, 10, 4);
    h.width = std::int32_t(le(file, 18, 4));
    h.height = std::int32_t(le(file, 22, 4));
    h.bitsPerPixel = std::uint16_t(le(file, 28, 2));
    h.compression = le(file, 30, 4);
    h.valid = le(file, 14, 4) >= 40;
    return h;
}
