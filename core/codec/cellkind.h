#pragma once

#include <cstdint>
#include <optional>

#include "rgb.h"

// The twelve kinds a field cell can hold; the codes are stored in layers,
// level images and saved games, so they never change.
namespace cell {
enum Kind : std::uint8_t {
    empty = 0,
    player = 1,
    ground = 2,
    yenemy = 3,
    oenemy = 4,
    stone = 5,
    bomb = 6,
    diamond = 7,
    rwall = 8,
    fwall = 9,
    box = 10,
    life = 11,
};
constexpr int kindCount = 12;

// "empty", "player", ... ; "?" for a code outside 0..11.
const char* name(std::uint8_t code);

// The level-image colour of a kind; black for a code outside 0..11.
Rgb colour(std::uint8_t code);

// Exact 24-bit match against the colour table; anything else is empty.
Kind fromColour(Rgb colour);

// Fixture notation: ' ' empty, '@' player, '.' ground, 'Y' yenemy, 'O' oenemy,
// 'o' stone, 'b' bomb, '*' diamond, '#' rwall, '%' fwall, 'x' box, '+' life.
// A code outside 0..11 prints as '?'.
char toAscii(std::uint8_t code);
std::optional<Kind> fromAscii(char c);
}  // namespace cell
