// Feeds arbitrary bytes to readBmp. Besides the sanitizers' checks, every
// picture that reads must write and read back to the same size, form and
// pixels.
//
// Inputs that declare more than maxFuzzPixels are left out: a header of a few
// bytes may declare one of the largest pictures the reader accepts, and
// filling, writing and reading back such a picture takes seconds per input
// under the instrumentation, with no code reached that a small one misses.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bmpcodec.h"

namespace {

constexpr std::int64_t maxFuzzPixels = 1 << 16;

template <typename T>
std::int64_t field(const std::uint8_t* data, std::size_t offset) {
    T value;
    std::memcpy(&value, data + offset, sizeof value);
    return value < 0 ? -std::int64_t(value) : std::int64_t(value);
}

// The width times height the header declares (a little-endian machine): the
// 12-byte core header holds them as 16-bit fields, the larger ones as 32-bit.
std::int64_t declaredPixels(const std::uint8_t* data, std::size_t size) {
    if (size < 26) return 0;
    if (data[14] == 12 && data[15] == 0 && data[16] == 0 && data[17] == 0)
        return field<std::uint16_t>(data, 18) * field<std::uint16_t>(data, 20);
    return field<std::int32_t>(data, 18) * field<std::int32_t>(data, 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (declaredPixels(data, size) > maxFuzzPixels) return 0;
    const BmpResult first = readBmp(data, size);
    if (!first.bitmap) {
        if (first.error.empty()) std::abort();
        return 0;
    }
    const Bitmap& picture = *first.bitmap;
    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    const BmpResult second = readBmp(bytes.data(), bytes.size());
    if (!second.bitmap) std::abort();
    const Bitmap& again = *second.bitmap;
    if (again.width() != picture.width() || again.height() != picture.height()) std::abort();
    if (again.format().bitsPerPixel != picture.format().bitsPerPixel) std::abort();
    if (again.format().palette != picture.format().palette) std::abort();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!(again.pixel(x, y) == picture.pixel(x, y))) std::abort();
    return 0;
}
