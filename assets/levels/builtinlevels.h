#pragma once

#include <cstdint>

#include "bitmap.h"

// The thirty level pictures that come with the game; nullptr outside 1..30
// (or while they are not available).
const Bitmap* builtinLevel(std::uint32_t n);
