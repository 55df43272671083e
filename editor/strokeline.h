#pragma once

#include <vector>

#include "cellgrid.h"

// The cells of the straight line from `from` to `to`, both included, in
// order: one cell per step along the longer axis (Bresenham), so successive
// cells touch by a side or a corner and a 45-degree line is a clean diagonal.
std::vector<CellPos> lineCells(CellPos from, CellPos to);
