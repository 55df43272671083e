/*
 * Draws the out-of-line steps of the art namespace: brick courses, the pool and splashes of a
 * crushed enemy, smoke frames and message waves. Each one writes straight into the given image
 * pixel by pixel. They use unit, mix and periodicNoise from art.h for seeded noise and blending.
 * crushedPool is drawn before the stone and crushedSplashes after it.
 */
#include "shading.h"

#include <numbers>
#include <utility>

namespace art {

// Odd courses shift by half a brick. With the default 15 x 6, y = 7 lies in course 1 at ly 1 with
// shift 7, so x = 0 gives bx 7 in brick 0.
void bricks(QImage& image, const BrickColours& c, std::uint32_t seed, BrickSize size) {
    const int w = size.width, h = size.height;
    for (int y = 0; y < image.height(); ++y) {
        const int course = y / h, ly = y % h;
        const int shift = (course % 2) ? w / 2 : 0;
        for (int x = 0; x < image.width(); ++x) {
            const int bx = (x + shift) % w, brick = (x + shift) / w;
            QColor col;
            if (ly == h - 1 || bx == w - 1) {
                // Mortar, darker where it lies in a brick's shadow.
                col = (ly == h - 1 && bx != w - 1 && bx > 0) || (bx == w - 1 && ly == 0) ? c.mortarShade : c.mortar;
            } else {
                // The tone depends only on brick % 2 and the course, so bricks alternate between
                // two tones in each course. It shifts the face colour toward dark or light by at
                // most 0.175.
                const double tone = unit(std::uint32_t(brick % 2), std::uint32_t(course), seed) - 0.5;
                col = mix(c.face, tone < 0 ? c.dark : c.light, std::abs(tone) * 0.35);
                // About 12% of face pixels are speckled darker, using a different seed from the
                // tone.
                if (unit(std::uint32_t(x), std::uint32_t(y), seed + 1) < 0.12)
                    col = mix(col, c.dark, 0.35);
                // These edge overrides come last, so the bevel lines win over the tone and the
                // speckle.
                if (ly == 0 || bx == 0)
                    col = c.light;
                if (ly == h - 2 || bx == w - 2)
                    col = c.dark;
            }
            image.setPixelColor(x, y, col);
        }
    }
}

// The pool is an ellipse centred at (15, 27) with half-axes of 13.5 and 3.2. Its top edge is near
// y = 23.8, so starting at 22 misses no pixel. Its outer ring (d > 0.6) uses deep.
void crushedPool(QImage& image, const QColor& red, const QColor& deep) {
    for (int y = 22; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - 15) / 13.5, dy = (y + 0.5 - 27) / 3.2;
            const double d = dx * dx + dy * dy;
            if (d <= 1.0)
                image.setPixelColor(x, y, d > 0.6 ? deep : red);
        }
}

void crushedSplashes(QImage& image, const QColor& red, const QColor& deep) {
    // Each run is a vertical streak {x, top, bottom}: its top pixel is red and the rest deep.
    const int runs[][3] = {{6, 19, 25}, {7, 21, 25}, {11, 22, 26}, {19, 20, 26}, {20, 23, 26}, {24, 18, 24}};
    for (const auto& r : runs)
        for (int y = r[1]; y <= r[2]; ++y)
            image.setPixelColor(r[0], y, y == r[1] ? red : deep);
    const int drops[][2] = {{3, 21}, {26, 19}, {2, 17}, {28, 22}, {5, 13}, {25, 12}, {1, 25}, {28, 14}};
    for (const auto& d : drops) {
        image.setPixelColor(d[0], d[1], red);
        image.setPixelColor(d[0], d[1] + 1, deep);
    }
    // The first two drops get one extra red pixel to their right.
    for (const auto& d : {std::pair{3, 21}, {26, 19}})
        image.setPixelColor(d.first + 1, d.second, red);
}

void smoke(QImage& image, int frame, const QColor& dim, const QColor& bright) {
    // Both tables are indexed by frame, so frame must be 0 to 4. A rising threshold and falling
    // alpha thin the cloud frame by frame.
    const double alpha[] = {0.95, 0.8, 0.62, 0.45, 0.28};
    const double threshold[] = {0.3, 0.4, 0.48, 0.56, 0.63};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The coarse layer keeps seed 61 in every frame, so the cloud's shape holds; only the
            // fine layer and the grain change seeds with the frame.
            const double cloud = periodicNoise(x, y, 6, 30, 61) * 0.55 + periodicNoise(x, y, 3, 30, 62 + frame) * 0.45;
            const double grain = unit(std::uint32_t(x), std::uint32_t(y), std::uint32_t(70 + frame));
            const double v = cloud * 0.75 + grain * 0.25;
            if (v < threshold[frame])
                continue;
            const QColor grey = mix(dim, bright, (v - threshold[frame]) * 3.0);
            // Smoke is blended over the existing pixel, not painted over it.
            image.setPixelColor(x, y, mix(image.pixelColor(x, y), grey, alpha[frame]));
        }
}

void waves(QImage& image, int frame, const QColor& light, const QColor& deep) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The phase runs along a diagonal and advances 5 pixels a frame. The cosine gives
            // light at u = 0 and deep at u = 15; frame 6 would shift by 30, a full period.
            const double u = std::fmod(x + y * 0.5 + 5.0 * frame, 30.0);
            const double t = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * u / 30.0);
            image.setPixelColor(x, y, mix(light, deep, t));
        }
}

}  // namespace art
