#pragma once

// A cell of the level field, and the rectangle of cells a tool may reach.
struct CellPos {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CellPos&) const = default;
};

struct CellRect {
    int left, top, right, bottom;   // inclusive
    constexpr bool contains(CellPos c) const { return c.x >= left && c.x <= right && c.y >= top && c.y <= bottom; }
    constexpr CellPos clamp(CellPos c) const
    {
        return {c.x < left ? left : c.x > right ? right : c.x, c.y < top ? top : c.y > bottom ? bottom : c.y};
    }
};
