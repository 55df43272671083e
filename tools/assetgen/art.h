#pragma once

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdint>

// Small deterministic helpers for procedural drawing. Everything is seeded
// and uses only integer hashing, so every run draws the same pixels.
namespace art {

inline std::uint32_t hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Uniform in [0, 1).
inline double unit(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    return double(hash(a, b, c) >> 8) / double(1u << 24);
}

// Smooth value noise on a lattice of `cell` pixels that repeats every
// `period` pixels (a multiple of `cell`), so tiles join without seams.
inline double periodicNoise(double x, double y, int cell, int period, std::uint32_t seed) {
    const int n = period / cell;
    const double fx = x / cell, fy = y / cell;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto at = [&](int i, int j) {
        return unit(std::uint32_t(((i % n) + n) % n), std::uint32_t(((j % n) + n) % n), seed);
    };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(tx), sy = smooth(ty);
    const double top = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
    const double bottom = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

inline QColor mix(const QColor& a, const QColor& b, double t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                  int(std::lround(a.green() + (b.green() - a.green()) * t)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

// 4x4 ordered-dither threshold in (0, 1).
inline double bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace art
