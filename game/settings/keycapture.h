#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyslots.h"

using KeyBindings = std::array<std::uint8_t, keyslot::count>;

// The two slots that hold a modifier (Shift, Ctrl, Alt) held with a
// direction key; the other ten hold an ordinary key.
bool isModifierSlot(int slot);

// The caption of a slot's value box for a code, nullopt where the caption
// stays as it is. 0 is "<none>". The modifier slots name only the modifier
// keys; the ordinary slots name the named keys and the modifier keys too,
// since a modifier bound there acts as that action's key.
std::optional<std::string> bindingCaption(int slot, std::uint8_t code);

// Whether a captured key is bound to the slot: a modifier key for the
// modifier slots (a named key there could never act as a modifier), a named
// key or a modifier key for the ordinary ones. Keys without a name (Tab,
// Caps Lock, the keypad, F13 and up) are never bound.
bool acceptsKey(int slot, std::uint8_t key);

// What one captured key did to the bindings.
struct KeyCapture {
    std::vector<int> cleared;  // slots set to 0 because they held the key, in slot order
    bool stored = false;       // the slot now holds the key
};

// Binds `key` to `slot`. A slot of the same kind already holding a key of
// that kind gives it up first (the target slot too, before it is bound
// again); an ordinary key is never taken from a modifier slot or the other
// way round. A key the slot does not accept changes nothing.
KeyCapture captureKey(KeyBindings& bindings, int slot, std::uint8_t key);
