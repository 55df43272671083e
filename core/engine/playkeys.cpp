#include "world.h"

bool World::modifierHeld(std::uint8_t binding, bool shift, bool ctrl, bool alt) {
    switch (binding) {
    case 16: return shift;
    case 17: return ctrl;
    case 18: return alt;
    default: return false;  // a bomb or cell slot bound to any other key never acts
    }
}

PlayKeyResult World::playKey(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                             const std::array<std::uint8_t, keyslot::count>& keybindings) {
    PlayKeyResult r;
    // One action per tick: everything waits for the tick that clears the flag.
    if (phase != phase_play || playeracted != 0 || vk == 0) {
        r.ignored = true;
        return r;
    }
    const bool bomb = modifierHeld(keybindings[keyslot::bomb], shift, ctrl, alt);
    const bool eat = modifierHeld(keybindings[keyslot::cell], shift, ctrl, alt);
    auto bound = [&](keyslot::Slot s) { return keybindings[s] == vk; };

    // Every comparison is made: a key bound to two slots triggers both.
    if (bound(keyslot::left)) moveplayer(heading::left, eat, bomb);
    if (bound(keyslot::right)) moveplayer(heading::right, eat, bomb);
    if (bound(keyslot::up)) moveplayer(heading::up, eat, bomb);
    if (bound(keyslot::down)) moveplayer(heading::down, eat, bomb);
    r.menu = bound(keyslot::menu);
    r.load = bound(keyslot::load);
    r.save = bound(keyslot::save);
    r.exit = bound(keyslot::exit);
    r.pause = bound(keyslot::pause);
    if (bound(keyslot::terminate) && inField(playerx, playery))
        blastlayer1[std::size_t(cellIndex(playerx, playery))] = 1;  // always layer 1
    return r;
}
