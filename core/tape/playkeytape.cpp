/*
 * Turns one key press into tape events in the world's order. Each direction bound to the key gives
 * its default key with the eat and bomb flags read from the modifiers, followed by termination
 * without flags.
 */
#include "playkeytape.h"

#include "world.h"

std::optional<std::vector<TapeEvent>> tapeEventsOfPlayKey(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                                                          const std::array<std::uint8_t, keyslot::count>& bindings) {
    std::vector<TapeEvent> events;
    // Key 0 gives an empty list, not nullopt.
    if (vk == 0) return events;
    const bool eat = World::modifierHeld(bindings[keyslot::cell], shift, ctrl, alt);
    const bool bomb = World::modifierHeld(bindings[keyslot::bomb], shift, ctrl, alt);
    // The world's order: left, right, up, down, then the self-destruction.
    for (keyslot::Slot s : {keyslot::left, keyslot::right, keyslot::up, keyslot::down}) {
        if (bindings[s] != vk) continue;
        // A second direction bound to the same key cannot be taped.
        if (!events.empty()) return std::nullopt;
        events.push_back({keyslot::defaults[s], eat, bomb});
    }
    // Termination may follow a move made by the same key.
    if (bindings[keyslot::terminate] == vk) events.push_back({keyslot::defaults[keyslot::terminate], false, false});
    return events;
}
