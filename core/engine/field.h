#pragma once

#include <array>
#include <cstdint>

// The game field: 60 columns by 40 rows, cell (x, y) at byte x * 40 + y of
// every layer (column-major). Scans always run x outer, y inner.
constexpr int fieldWidth = 60;
constexpr int fieldHeight = 40;
constexpr int fieldCells = fieldWidth * fieldHeight;
constexpr int cellPixels = 30;                          // one cell on the field picture
constexpr int fieldPixelWidth = fieldWidth * cellPixels;   // 1800
constexpr int fieldPixelHeight = fieldHeight * cellPixels; // 1200

constexpr bool inField(std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < fieldWidth && y < fieldHeight;
}
constexpr int cellIndex(int x, int y) { return x * fieldHeight + y; }

using Layer = std::array<std::uint8_t, fieldCells>;
