#pragma once

#include <QImage>

// Pictures for assets/README.md, made from the finished atlas.
namespace previews {

// Every tile enlarged `scale` times on a grid, each with its (column, row)
// and what it shows.
QImage atlasEnlarged(const QImage& atlas, int scale);

// A small level drawn at 1:1 with the status bar above it and the message
// panel below: every kind and facing side by side, as a player sees them.
QImage sampleLevel(const QImage& atlas);

}  // namespace previews
