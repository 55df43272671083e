#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "keyslots.h"
#include "tape.h"

// What a key press that reached the world in play did, as tape events (whose
// words mean the default bindings): the move, with the eat and bomb flags the
// player's bindings read from the modifiers, then the self-destruction. No
// event for a key that does neither; nullopt when no tape can say it (a key
// bound to two directions moves twice in one press).
std::optional<std::vector<TapeEvent>> tapeEventsOfPlayKey(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                                                          const std::array<std::uint8_t, keyslot::count>& bindings);
