#pragma once

#include <QColor>
#include <QImage>
#include <array>

// The tile atlas: 6 x 8 tiles of 30 x 30 pixels in a 180 x 240 picture.
namespace skinatlas {

constexpr int tile = 30;
constexpr int width = 180;
constexpr int height = 240;

// Copy tile (col, row) of the atlas onto dst with its top-left corner at
// (dx, dy), unscaled. Whatever lies outside the atlas or dst is skipped, so
// any arguments are safe. Returns the part of dst that changed (may be empty).
QRect copyTile(const QImage& atlas, int col, int row, QImage& dst, int dx, int dy);

// The ten interface colours of the palette tile (4, 0): band k is read at
// x 134, y 3k + 1. Black for a band outside a too-small picture.
std::array<QColor, 10> palette(const QImage& atlas);

// Band indices, in the order they are applied.
enum Band { messagePanel, messageText, gaugeBack, gaugeBar, playerText, bombText,
            levelText, diamondText, yellowText, oliveText };

}  // namespace skinatlas
