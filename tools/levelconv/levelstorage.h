#pragma once

#include <cstdint>

#include "bitmap.h"

// The built-in levels come in two storage forms: most as 4-bit pictures with
// the standard 16-colour palette, twelve as 16-bit 5-5-5 pictures whose
// channels hold 0, 15, 23 or 31.
enum class LevelStorage { palette4, rgb555 };

LevelStorage builtinStorage(std::uint32_t n);

// The same picture in the given storage form, ready for the BMP writer.
Bitmap inStorageForm(const Bitmap& level, LevelStorage storage);
