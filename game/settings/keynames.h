#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Names of the keys shown in the Controls panel (the same in both
// languages). Codes are Windows virtual-key codes; 0 is "no key".
inline constexpr const char* noKeyName = "<none>";

bool isModifierKey(std::uint8_t code); // 16 SHIFT, 17 CTRL, 18 ALT
bool isNamedKey(std::uint8_t code);    // the 71 keys an ordinary slot accepts

// The caption of a slot's value box for a code: for the two modifier slots
// (bomb, cell) only 0 and the modifier keys have a name, for the others
// only 0 and the named keys. nullopt: the caption stays as it is.
std::optional<std::string> slotKeyName(std::uint8_t code, bool modifierSlot);
