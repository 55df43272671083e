#include "levelcounts.h"

#include <algorithm>

#include "cellkind.h"

LevelCounts countLevel(const Bitmap& level)
{
    LevelCounts counts;
    int* of[cell::kindCount] = {};
    of[cell::player] = &counts.players;
    of[cell::diamond] = &counts.diamonds;
    of[cell::yenemy] = &counts.yellow;
    of[cell::oenemy] = &counts.olive;
    of[cell::bomb] = &counts.bombs;
    of[cell::box] = &counts.boxes;
    of[cell::life] = &counts.lives;
    const int width = std::min(60, level.width()), height = std::min(40, level.height());
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const Rgb c = level.pixel(x, y);
            // fromColour gives empty for any colour outside the table.
            if (int* count = of[cell::fromColour(c)]) ++*count;
        }
    return counts;
}
