#pragma once

#include <QImage>
#include <QString>

#include "tiles.h"

// The built-in atlas: 6 x 8 tiles of 30 x 30 in the game's layout.
namespace skin {

constexpr int columns = 6;
constexpr int rows = 8;

QImage build(const Sources& src);

// What tile (col, row) shows, for the labelled enlargement in the README.
QString label(int col, int row);

}  // namespace skin
