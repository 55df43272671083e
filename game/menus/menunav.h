#pragma once

#include <cstdint>
#include <optional>

#include "menuscreen.h"

// Where the arrow keys lead from a highlighted line; plain tables, no
// widgets. An empty answer means the key does nothing there.
namespace menunav {

std::optional<std::uint8_t> down(std::uint8_t item);
std::optional<std::uint8_t> up(std::uint8_t item);

// The sub-menu a line belongs to and the main line that opens it.
struct Group {
    MenuPanel panel;
    std::uint8_t opener;
};
// The sub-menu group of an item; the Controls group holds the action lines
// 40..51 and, with valueBoxes, the value boxes 80..91. nullopt for the main
// lines and unknown ids.
std::optional<Group> groupOf(std::uint8_t item, bool valueBoxes = true);

bool isValueBox(std::uint8_t item);   // 80..91
bool isActionLine(std::uint8_t item); // 40..51
// Main-menu lines that open a sub-menu (the ones with a ">" marker).
bool opensSubmenu(std::uint8_t item);

} // namespace menunav
