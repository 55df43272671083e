#include "strokeline.h"

#include <cmath>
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

std::vector<CellPos> clippedLineCells(CellPos from, CellPos to, CellRect bounds)
{
    // In doubles: the ends may be as far off as an int reaches.
    const double x0 = from.x, y0 = from.y;
    const double dx = double(to.x) - x0, dy = double(to.y) - y0;
    double enter = 0.0, leave = 1.0;
    // Each side cuts the parameter range: p * t <= q keeps the point inside.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - bounds.left, bounds.right - x0, y0 - bounds.top, bounds.bottom - y0};
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0.0) {
            if (q[side] < 0.0) return {};   // parallel to this side and outside it
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0.0) {
            if (t > enter) enter = t;
        } else if (t < leave) {
            leave = t;
        }
        if (enter > leave) return {};
    }
    const auto at = [&](double t) {
        return CellPos{int(std::lround(x0 + t * dx)), int(std::lround(y0 + t * dy))};
    };
    // An end inside is taken as it is, not through the arithmetic.
    return lineCells(enter == 0.0 ? from : at(enter), leave == 1.0 ? to : at(leave));
}
