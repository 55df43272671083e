#include "builtinlevels.h"

// Placeholder until the level pictures are added.
const Bitmap* builtinLevel(std::uint32_t) { return nullptr; }
