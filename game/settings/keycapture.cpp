#include "keycapture.h"

#include "keynames.h"

bool isModifierSlot(int slot) { return slot == keyslot::bomb || slot == keyslot::cell; }

std::optional<std::string> bindingCaption(int slot, std::uint8_t code)
{
    if (auto name = slotKeyName(code, isModifierSlot(slot)))
        return name;
    if (!isModifierSlot(slot))
        return slotKeyName(code, true);   // a modifier bound as an ordinary key
    return std::nullopt;
}

bool acceptsKey(int slot, std::uint8_t key)
{
    return isModifierKey(key) || (!isModifierSlot(slot) && isNamedKey(key));
}

KeyCapture captureKey(KeyBindings& bindings, int slot, std::uint8_t key)
{
    KeyCapture result;
    if (slot < 0 || slot >= keyslot::count)
        return result;
    const bool modifierTarget = isModifierSlot(slot);
    for (int i = 0; i < keyslot::count; ++i) {
        if (bindings[std::size_t(i)] != key)
            continue;
        // A modifier moves between the two modifier slots, a named key
        // between the ordinary ones; anything else stays where it is.
        const bool clash = isModifierKey(key) ? modifierTarget && isModifierSlot(i)
                                              : isNamedKey(key) && !modifierTarget && !isModifierSlot(i);
        if (clash) {
            bindings[std::size_t(i)] = 0;
            result.cleared.push_back(i);
        }
    }
    if (acceptsKey(slot, key)) {
        bindings[std::size_t(slot)] = key;
        result.stored = true;
    }
    return result;
}
