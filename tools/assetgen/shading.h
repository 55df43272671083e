#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art.h"

// Drawing steps shared by every atlas the generator draws: shaded balls,
// courses of bricks, smoke and the message waves. Each takes its colours, so
// the built-in skin and the shipped skins differ only in what they pass.
namespace art {

// Picks one of the ramp's colours for a light value in [0, 1], with ordered
// dithering between neighbouring steps so round shapes stay crisp.
inline QColor ramp(std::initializer_list<QColor> steps, double light, int x, int y, bool dither = true) {
    const int n = int(steps.size());
    const double pos = std::clamp(light, 0.0, 1.0) * (n - 1);
    int i = int(pos);
    if (pos - i > (dither ? bayer(x, y) : 0.5))
        ++i;
    return *(steps.begin() + std::min(i, n - 1));
}

// A shaded ball: centre (cx, cy), radius r, light from the upper left.
// `colourAt(x, y, light)` gives each inner pixel's colour; the rim gets `outline`.
template <typename F>
void ball(QImage& image, double cx, double cy, double r, const QColor& outline, F colourAt) {
    const double lx = -0.45, ly = -0.6, lz = 0.66;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0)
                continue;
            if (std::sqrt(d2) > 1.0 - 1.0 / r) {
                image.setPixelColor(x, y, outline);
                continue;
            }
            const double dz = std::sqrt(1.0 - d2);
            const double lambert = std::max(0.0, dx * lx + dy * ly + dz * lz);
            const double shine = std::pow(lambert, 18.0);
            image.setPixelColor(x, y, colourAt(x, y, std::min(1.0, 0.12 + 0.78 * lambert + 0.5 * shine)));
        }
    }
}

// Calls paint(x, y, px, py, d) for every pixel of the lozenge centred at
// (cx, cy) with half width hw and half height hh: px and py measured from
// the centre, d from 0 there to 1 on the rim.
template <typename P>
void lozenge(QImage& image, double cx, double cy, double hw, double hh, P paint) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const double d = std::abs(px) / hw + std::abs(py) / hh;
            if (d <= 1.0)
                paint(x, y, px, py, d);
        }
}

// A gem's twinkle: a cross of two arms of `arm` pixels around (x, y).
inline void twinkle(QImage& image, int x, int y, int arm, const QColor& colour) {
    for (int k = -arm; k <= arm; ++k) {
        image.setPixelColor(x + k, y, colour);
        image.setPixelColor(x, y + k, colour);
    }
}

// Courses of bricks with one row and one column of mortar each, every other
// course shifted by half a brick. A tile of 30 x 30 repeats seamlessly when
// both sizes divide 30 (the built-in walls: bricks of 14 x 5 in courses of
// 15 x 6).
struct BrickColours {
    QColor light, face, dark, mortar, mortarShade;
};
struct BrickSize {
    int width = 15;   // brick and its mortar column
    int height = 6;   // course and its mortar row
};
void bricks(QImage& image, const BrickColours& c, std::uint32_t seed, BrickSize size = {});

// What is left of an enemy under a stone of radius ~12.6 centred at
// (15, 15.5): a pool spreading from under it (drawn before the stone) and
// splashes up its sides with drops flung around (drawn after).
void crushedPool(QImage& image, const QColor& red, const QColor& deep);
void crushedSplashes(QImage& image, const QColor& red, const QColor& deep);

// Smoke frame 0..4 over the picture: a cloud of `dim` to `bright` that
// thins out from frame to frame, so frame 5 is the bare floor again.
void smoke(QImage& image, int frame, const QColor& dim, const QColor& bright);

// Diagonal waves of `light` and `deep` with a period of one 30-pixel tile,
// moved 5 pixels a frame, so six frames make one loop.
void waves(QImage& image, int frame, const QColor& light, const QColor& deep);

}  // namespace art
