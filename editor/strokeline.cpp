#include "strokeline.h"

#include <cstdlib>

std::vector<CellPos> lineCells(CellPos from, CellPos to)
{
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    std::vector<CellPos> cells;
    cells.reserve(std::size_t(dx > dy ? dx : dy) + 1);
    int error = dx - dy;
    CellPos c = from;
    for (;;) {
        cells.push_back(c);
        if (c == to) break;
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            c.x += sx;
        }
        if (twice < dx) {
            error += dx;
            c.y += sy;
        }
    }
    return cells;
}
