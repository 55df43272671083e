#pragma once

#include <vector>

#include "bitmap.h"
#include "cellgrid.h"

// The 4-connected region of cells around `start` whose pixels have exactly
// the colour of `start`'s pixel, within `reach` and the picture; empty when
// `start` lies outside either. The cells come in no particular order.
std::vector<CellPos> regionCells(const Bitmap& picture, CellPos start, CellRect reach);
