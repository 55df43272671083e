#pragma once

#include <vector>

#include "cellgrid.h"

// What a press and drag on the level makes: a freehand stroke, or a
// shape between the cell pressed and the cell under the pointer.
enum class Shape { freehand, line, rectangle, filledRectangle, fill };

// The cells of a line or a rectangle from corner `a` to corner `b`, each
// cell once, ending with `b` (the shape's last cell). Freehand and fill have
// no cells of their own here: a freehand shape gives `b` alone.
std::vector<CellPos> shapeCells(Shape shape, CellPos a, CellPos b);
