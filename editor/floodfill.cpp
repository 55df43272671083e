/*
 * Collects the 4-connected region of one colour around a cell by a depth-first walk with an
 * explicit stack, clipped both to the reach rectangle and to the picture.
 */
#include "floodfill.h"

#include <algorithm>

std::vector<CellPos> regionCells(const Bitmap& picture, CellPos start, CellRect reach)
{
    // The picture may be smaller than the field: only its own cells count.
    reach.right = std::min(reach.right, picture.width() - 1);
    reach.bottom = std::min(reach.bottom, picture.height() - 1);
    std::vector<CellPos> region;
    if (!reach.contains(start)) return region;
    const int width = reach.right - reach.left + 1;
    const int height = reach.bottom - reach.top + 1;
    // There is one flag per cell of the clipped reach, indexed from its top-left corner. A cell is
    // marked when it is pushed, not when it is popped, so it enters pending only once and appears
    // only once in the result.
    std::vector<char> seen(std::size_t(width) * std::size_t(height), 0);
    auto mark = [&](CellPos c) -> char& {
        return seen[std::size_t(c.y - reach.top) * std::size_t(width) + std::size_t(c.x - reach.left)];
    };
    const Rgb colour = picture.pixel(start.x, start.y);
    std::vector<CellPos> pending{start};
    mark(start) = 1;
    while (!pending.empty()) {
        const CellPos c = pending.back();
        pending.pop_back();
        region.push_back(c);
        const CellPos next[] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
        for (const CellPos n : next) {
            if (!reach.contains(n) || mark(n) || picture.pixel(n.x, n.y) != colour) continue;
            mark(n) = 1;
            pending.push_back(n);
        }
    }
    return region;
}
