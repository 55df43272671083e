#pragma once

#include <array>
#include <cstdint>

#include "cellkind.h"
#include "rgb.h"

// The twelve painting tools: the kind each paints, its hint in both
// languages, its miniature in the tile strip and its button's place.
struct Tool {
    cell::Kind kind;
    const char* hintEnglish;
    const char* hintRussian;   // UTF-8
    std::uint8_t col, row;     // 8 x 8 tile in the strip
    int left, top;             // button position in the window's client area

    Rgb colour() const { return cell::colour(kind); }
};

// In the order of the buttons, row by row.
extern const std::array<Tool, cell::kindCount> tools;

const Tool& toolOf(cell::Kind kind);

// The tile a level pixel of colour c is shown with: its tool's, or the
// ground tile for a colour that is none of the twelve.
struct Tile {
    std::uint8_t col, row;
};
Tile tileOfColour(Rgb c);
