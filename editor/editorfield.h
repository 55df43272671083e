#pragma once

// The level field as the editor shows it: 60 x 40 cells of 8 x 8 pixels.
namespace editorfield {

inline constexpr int fieldWidth = 60;
inline constexpr int fieldHeight = 40;
inline constexpr int cellSize = 8;
// The mouse reaches the cells inside the outer ring only.
inline constexpr int firstX = 8, lastX = 471, firstY = 8, lastY = 311;

}  // namespace editorfield
