#pragma once

#include <cstddef>
#include <cstdint>

// The stored file images (BMP) of the thirty built-in levels, generated at
// build time from assets/levels/src by levelconv. Entry n - 1 is level n;
// data is nullptr for a level without a source.
struct BuiltinLevelFile {
    const std::uint8_t* data;
    std::size_t size;
};

extern const BuiltinLevelFile builtinLevelFiles[30];
