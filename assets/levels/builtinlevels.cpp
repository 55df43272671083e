#include "builtinlevels.h"

#include <array>
#include <optional>

#include "bmpcodec.h"
#include "builtinlevelfiles.h"

// Each picture is decoded from its stored file image on first use and kept
// for the program's whole run (everything runs on one thread).
const Bitmap* builtinLevel(std::uint32_t n) {
    static std::array<std::optional<Bitmap>, 30> decoded;
    static std::array<bool, 30> tried{};
    if (n < 1 || n > 30) return nullptr;
    const std::size_t i = n - 1;
    if (!tried[i]) {
        tried[i] = true;
        const BuiltinLevelFile& file = builtinLevelFiles[i];
        if (file.data) decoded[i] = readBmp(file.data, file.size).bitmap;
    }
    return decoded[i] ? &*decoded[i] : nullptr;
}
