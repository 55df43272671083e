#pragma once

#include <vector>

#include "cellgrid.h"

// The cells of the straight line from `from` to `to`, both included, in
// order: one cell per step along the longer axis (Bresenham), so successive
// cells touch by a side or a corner and a 45-degree line is a clean diagonal.
std::vector<CellPos> lineCells(CellPos from, CellPos to);

// The part of the line from `from` to `to` that lies inside `bounds`, in
// order; either end may lie anywhere, also far outside. The segment is
// clipped to the bounds first (Liang-Barsky, its cut ends rounded to the
// nearest cell), so an end inside stays exactly where it is and a line
// that only passes through the bounds gives the cells of its chord.
std::vector<CellPos> clippedLineCells(CellPos from, CellPos to, CellRect bounds);
