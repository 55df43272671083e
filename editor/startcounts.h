#pragma once

#include <cstdint>

// The lives and bombs a test play starts with, as the game's --lives and
// --bombs take them.
struct StartCounts {
    std::int32_t lives = 0;
    std::int32_t bombs = 0;

    // A new game's, as the rules start one.
    static StartCounts newGame();
    static constexpr std::int32_t largest = 2147483647;   // what the game's command line takes
    bool operator==(const StartCounts&) const = default;
};
