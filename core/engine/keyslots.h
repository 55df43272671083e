#pragma once

#include <array>
#include <cstdint>

// The twelve key binding slots, in the order the settings store keeps them.
namespace keyslot {
enum Slot : int {
    up = 0,
    down = 1,
    left = 2,
    right = 3,
    bomb = 4,       // modifier only: Shift (16), Ctrl (17) or Alt (18)
    cell = 5,       // modifier only: eat the neighbouring cell
    pause = 6,
    terminate = 7,  // self-destruction
    load = 8,
    save = 9,
    menu = 10,
    exit = 11,
};
constexpr int count = 12;

// Virtual key codes bound on a first start: arrows, Ctrl, Shift, Pause,
// T, L, S, Esc, F10.
constexpr std::array<std::uint8_t, count> defaults{38, 40, 37, 39, 17, 16, 19, 84, 76, 83, 27, 121};
}  // namespace keyslot
