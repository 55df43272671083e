// Feeds arbitrary bytes to readBmp. Besides the sanitizers' checks, every
// picture that reads must write and read back to the same size, form and
// pixels.

#include <cstdint>
#include <cstdlib>

#include "bmpcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
