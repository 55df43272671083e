/*
 * Maps a drawn shape to its cells: lines go to lineCells, rectangles are built here, and other
 * shapes give only the end cell.
 */
#include "shapecells.h"

#include <algorithm>

#include "strokeline.h"

namespace {

std::vector<CellPos> rectangleCells(CellPos a, CellPos b, bool filled)
{
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    std::vector<CellPos> cells;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) {
            const bool edge = x == left || x == right || y == top || y == bottom;
            // Corner b is skipped in the loop and added once at the end. For example, a hollow
            // rectangle from (0,0) to (2,2) gives 8 cells, leaving out (1,1) and ending with
            // (2,2).
            if ((filled || edge) && !(CellPos{x, y} == b)) cells.push_back({x, y});
        }
    cells.push_back(b);
    return cells;
}

}  // namespace

std::vector<CellPos> shapeCells(Shape shape, CellPos a, CellPos b)
{
    switch (shape) {
    case Shape::line:
        return lineCells(a, b);
    case Shape::rectangle:
        return rectangleCells(a, b, false);
    case Shape::filledRectangle:
        return rectangleCells(a, b, true);
    case Shape::freehand:
    case Shape::fill:
        break;
    }
    return {b};
}
