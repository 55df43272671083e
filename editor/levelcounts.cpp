/*
 * Tallies seven cell kinds by colour, either over the whole field at once or one painted cell at a
 * time.
 */
#include "levelcounts.h"

#include <algorithm>

#include "cellkind.h"

void LevelCounts::add(Rgb c, int delta)
{
    // fromColour gives empty for any colour outside the table.
    switch (cell::fromColour(c)) {
    case cell::player: players += delta; break;
    case cell::diamond: diamonds += delta; break;
    case cell::yenemy: yellow += delta; break;
    case cell::oenemy: olive += delta; break;
    case cell::bomb: bombs += delta; break;
    case cell::box: boxes += delta; break;
    case cell::life: lives += delta; break;
    // Every other kind, and any colour outside the table, leaves all the counts unchanged.
    default: break;
    }
}

LevelCounts countLevel(const Bitmap& level)
{
    LevelCounts counts;
    // The loops are clipped to the picture, so a picture smaller than 60 x 40 is counted only over
    // its own pixels.
    const int width = std::min(60, level.width()), height = std::min(40, level.height());
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) counts.add(level.pixel(x, y), 1);
    return counts;
}
