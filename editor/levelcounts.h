#pragma once

#include "bitmap.h"

// What a level holds, over the whole 60 x 40 field (the ring included, as
// the level check counts): the things a designer balances.
struct LevelCounts {
    int players = 0;
    int diamonds = 0;
    int yellow = 0;
    int olive = 0;
    int bombs = 0;
    int boxes = 0;
    int lives = 0;
    constexpr bool operator==(const LevelCounts&) const = default;

    // One cell of colour c more (delta 1) or less (delta -1): a painted cell
    // updates the counts without a scan of the level.
    void add(Rgb c, int delta);
};

LevelCounts countLevel(const Bitmap& level);
