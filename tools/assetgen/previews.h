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

// The menu background reduced, the two title pictures at 1:1 on the black
// title panel, and the two flags enlarged three times.
QImage menuPictures(const QImage& paper, const QImage& titleName, const QImage& titlePresents,
                    const QImage& flagEnglish, const QImage& flagRussian);

}  // namespace previews
