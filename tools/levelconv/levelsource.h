#pragma once

#include <string>
#include <variant>

#include "bitmap.h"

// A level source is 40 lines of 60 characters in the fixture notation
// (' ' empty, '@' player, '.' ground, 'Y' yenemy, 'O' oenemy, 'o' stone,
// 'b' bomb, '*' diamond, '#' rwall, '%' fwall, 'x' box, '+' life).
// The result is a 60 x 40 picture with the level colours in 24 bits.
struct SourceError {
    int line = 0;  // 1-based; 0 when the whole text is at fault
    std::string what;
};

std::variant<Bitmap, SourceError> parseLevelSource(const std::string& text);
