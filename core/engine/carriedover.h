#pragma once

#include <cstdint>

// What a game in progress brings to a level: the lives and bombs left over
// from the levels before (or from a saved game). A new game brings 3 and 5;
// these defaults are the one place those numbers stand.
struct CarriedOver {
    std::int32_t lives = 3;
    std::int32_t bombs = 5;
};
