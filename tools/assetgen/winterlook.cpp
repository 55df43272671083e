/*
 * Draws every tile of the winter skin as a skin::Look. All colours are looked up by palette
 * character through c, a SkinSources, and the enemy and player figures are borrowed from the
 * built-in Sources. Most tiles follow the built-in tiles' recipes (noise floor, ramps, bricks,
 * ball, smoke, waves) with other seeds, shapes and colours. Object tiles start from this class's
 * own empty() floor. The class keeps only references, so both source objects must outlive the Look
 * that winterLook returns.
 */
#include "winterlook.h"

#include <cmath>
#include <utility>

#include "art.h"
#include "shading.h"

namespace {

// Winter tiles use the same 30-pixel edge as the built-in ones, so the two skins' tiles are
// interchangeable.
constexpr int size = tiles::size;

QImage blank() {
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}

class WinterLook : public skin::Look {
public:
    // Only references are stored: no copy of either source is made.
    WinterLook(const SkinSources& own, const Sources& builtin) : c(own), builtin_(builtin) {}

    QImage empty() const override {
        QImage image = blank();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Seeds 111 and 112 make the pattern differ from the built-in floor, while the
                // blend and dither are the same; 'e' is the dark colour and 'E' the base.
                const double n = art::periodicNoise(x, y, 10, 30, 111) * 0.7 + art::periodicNoise(x, y, 5, 30, 112) * 0.3;
                image.setPixelColor(x, y, n < 0.3 + 0.25 * art::bayer(x, y) ? c('e') : c('E'));
            }
        return image;
    }

    // Drifted snow: soft humps lit from above with blue shadows below them,
    // and a few glittering crystals.
    QImage ground() const override {
        QImage image = blank();
        auto drift = [](double x, double y) {
            return art::periodicNoise(x, y, 15, 30, 121) * 0.6 + art::periodicNoise(x, y, 6, 30, 122) * 0.4;
        };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // slope compares the drift 1.5 rows above with 1.5 rows below, so a surface rising
                // toward the top of the tile lights up. For example slope 0.05 gives light 0.65
                // before the fine noise term, which moves it by at most 0.175.
                const double slope = drift(x, y - 1.5) - drift(x, y + 1.5);
                const double light = 0.5 + slope * 3.0 + (art::periodicNoise(x, y, 3, 30, 123) - 0.5) * 0.35;
                image.setPixelColor(x, y, art::ramp({c('N'), c('n'), c('M'), c('m')}, light, x, y));
            }
        for (int i = 0; i < 9; ++i) {
            const int x = int(art::unit(i, 1, 124) * size), y = int(art::unit(i, 2, 124) * size);
            image.setPixelColor(x, y, Qt::white);
            // Every third crystal (i = 0, 3, 6) gets an 'm' pixel to its right and an 'n' pixel
            // below, both wrapping at the edges.
            if (i % 3 == 0) {
                image.setPixelColor((x + 1) % size, y, c('m'));
                image.setPixelColor(x, (y + 1) % size, c('n'));
            }
        }
        return image;
    }

    // Blocks of clear ice, two to a course, each with a glint across it.
    QImage rwall() const override {
        QImage image = blank();
        // 15 by 10 blocks give two blocks per course and three courses in the 30-pixel tile.
        const art::BrickSize block{15, 10};
        art::bricks(image, {c('I'), c('i'), c('J'), c('j'), c('j').darker(130)}, 131, block);
        for (int y = 0; y < size; ++y) {
            // The loop recomputes each pixel's position within its block, with odd courses shifted
            // by 7. The glint covers rows 2..6 and columns 2..12 of a block, on the diagonals bx +
            // ly = 9 and 10 (mixed 80% toward 'I') and 13 (mixed 45%). For example y = 12 is
            // course 1 with ly = 2, and x = 5 there gives bx = 12 and d = 14, so no glint.
            const int course = y / block.height, ly = y % block.height;
            const int shift = (course % 2) ? block.width / 2 : 0;
            for (int x = 0; x < size; ++x) {
                const int bx = (x + shift) % block.width;
                const int d = bx + ly;  // distance along the glint's diagonal
                if (ly >= 2 && ly <= 6 && bx >= 2 && bx <= 12 && (d == 9 || d == 10 || d == 13))
                    image.setPixelColor(x, y, art::mix(image.pixelColor(x, y), c('I'), d == 13 ? 0.45 : 0.8));
            }
        }
        return image;
    }

    // Bricks of purple-grey stone with frost in the joints, snow on each
    // brick and cracks: this wall gives way to a blast.
    QImage fwall() const override {
        QImage image = blank();
        art::bricks(image, {c('F'), c('f'), c('G'), c('X'), c('x')}, 141);
        // Rows 0, 6, 12, 18 and 24 get frost 'X' on about 70% of their pixels, keyed on position
        // with seed 142.
        for (int y = 0; y < size; y += 6)
            for (int x = 0; x < size; ++x)
                if (art::unit(std::uint32_t(x), std::uint32_t(y), 142) < 0.7)
                    image.setPixelColor(x, y, c('X'));
        const int cracks[][2] = {{3, 9}, {4, 10}, {4, 11}, {22, 14}, {23, 15}, {23, 16}, {24, 16}, {11, 20}, {12, 21}, {12, 22}};
        for (const auto& p : cracks)
            image.setPixelColor(p[0], p[1], c('g'));
        return image;
    }

    // Grey granite with a cap of snow.
    QImage stone(bool crushing) const override {
        QImage image = empty();
        if (crushing)
            art::crushedPool(image, c('h'), c('v'));
        const double cx = 15, cy = 15.5, r = 12.6;
        art::ball(image, cx, cy, r, c('Q'), [&](int x, int y, double l) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            // The snow line waves with dx. At dx = 0 the edge is about -0.38 + 0.12 * 0.84 =
            // -0.28. Rows with dy below -0.40 are snow, the 0.12-wide band under that is the 'n'
            // shadow, and everything lower is granite.
            const double edge = -0.38 + 0.12 * std::sin(dx * 9.0 + 1.0);
            if (dy < edge - 0.12)
                return art::ramp({c('n'), c('M'), c('m'), Qt::white}, l, x, y);
            if (dy < edge)
                return c('n');
            QColor g = art::ramp({c('b'), c('B'), c('a'), c('A')}, std::pow(l, 1.3), x, y, false);
            // About 10% of granite pixels are speckled 40% toward the outline colour.
            if (art::unit(std::uint32_t(x), std::uint32_t(y), 151) < 0.1)
                g = art::mix(g, c('Q'), 0.4);
            return g;
        });
        if (crushing)
            art::crushedSplashes(image, c('h'), c('v'));
        return image;
    }

    // A black iron ball rimmed with frost, its fuse leading up to the right.
    QImage bomb(int frame) const override {
        QImage image = empty();
        art::ball(image, 14, 17, 11, c('k'), [&](int x, int y, double l) {
            return art::ramp({c('z'), c('Z'), c('Z'), c('u'), c('U')}, l, x, y, false);
        });
        // Hoarfrost along the lower rim.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - 14, dy = y + 0.5 - 17, d = std::sqrt(dx * dx + dy * dy);
                // Frost falls in a ring 8.3 to 9.8 pixels from the ball's centre (14, 17), only in
                // its lower part (dy > 2), on about 55% of the ring's pixels.
                if (d > 8.3 && d < 9.8 && dy > 2 && art::unit(std::uint32_t(x), std::uint32_t(y), 161) < 0.55)
                    image.setPixelColor(x, y, c('n'));
            }
        for (const auto& g : {std::pair{9, 11}, {10, 11}, {9, 12}, {11, 10}})
            image.setPixelColor(g.first, g.second, Qt::white);
        // The collar and fuse sit one pixel up and to the left of the built-in bomb's. Every fuse
        // pixel gets an 'r' pixel beneath it.
        for (int y = 4; y <= 7; ++y)
            for (int x = 16; x <= 20; ++x)
                image.setPixelColor(x, y, x == 16 || x == 20 || y == 4 ? c('k') : (x == 17 ? c('U') : c('u')));
        const int fuse[][2] = {{19, 3}, {20, 2}, {21, 2}, {22, 1}};
        for (const auto& p : fuse) {
            image.setPixelColor(p[0], p[1], c('R'));
            image.setPixelColor(p[0], p[1] + 1, c('r'));
        }
        // A y of -2 places the spark sprite's top two rows above the tile.
        c.paint(image, 20, -2, "spark" + std::to_string(frame));
        return image;
    }

    // A violet gem cut as a hexagon; a shine sweeps across it, then it twinkles.
    QImage diamond(int frame) const override {
        QImage image = empty();
        const double cx = 15, top = 2, bottom = 28, shoulder = 9, hip = 21, hw = 10;
        // The band runs the other way from the built-in gem: along py - px, from 30 at frame 0
        // down to -2 at frame 5.
        const double band = 30 - frame * 6.4;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double px = x + 0.5 - cx, py = y + 0.5;
                double half;  // the gem's half width on this row
                if (py < top || py > bottom)
                    continue;
                // The half width grows linearly from 0 at the top (py = 2) to 10 at the shoulder
                // (py = 9), stays 10 down to the hip (py = 21), then shrinks to 0 at the bottom
                // (py = 28). For example py = 5.5 gives 10 * 3.5 / 7 = 5.
                if (py < shoulder)
                    half = hw * (py - top) / (shoulder - top);
                else if (py > hip)
                    half = hw * (bottom - py) / (bottom - hip);
                else
                    half = hw;
                if (std::abs(px) > half)
                    continue;
                QColor col;
                // Pixels within 1.3 of the side, or within 1.2 of the top or bottom, form the '{'
                // outline; the shine test below leaves them alone.
                if (std::abs(px) > half - 1.3 || py < top + 1.2 || py > bottom - 1.2)
                    col = c('{');
                else if (py < shoulder)
                    col = std::abs(px) < half * 0.35 ? c('}') : (px < 0 ? c('[') : c(']'));
                else if (py > hip)
                    col = px < 0 ? c('(') : c(')');
                else
                    col = std::abs(px) < 3.5 ? c(']') : (px < 0 ? c('[') : c('('));
                const double s = py - px;
                if (col != c('{') && std::abs(s - band) < 1.6)
                    col = art::mix(col, Qt::white, 0.75);
                image.setPixelColor(x, y, col);
            }
        if (frame == 4 || frame == 5)
            art::twinkle(image, 20, 7, frame == 4 ? 2 : 1, Qt::white);
        return image;
    }

    // A present wrapped in red with a golden ribbon and bow.
    QImage box() const override {
        QImage image = empty();
        const int left = 4, right = 25, top = 9, bottom = 27;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                QColor col = c('D');
                // The bottom and right test comes second, so the top-right and bottom-left corners
                // take 'd'. The ribbon then overrides the edges, with its shaded 'o' on column 16
                // and row 19.
                if (x == left || y == top)
                    col = c('L');
                if (x == right || y == bottom)
                    col = c('d');
                const bool ribbonX = x >= 13 && x <= 16, ribbonY = y >= 16 && y <= 19;
                if (ribbonX || ribbonY)
                    col = (x == 16 && ribbonX) || (y == 19 && ribbonY) ? c('o') : c('O');
                image.setPixelColor(x, y, col);
            }
        // The 'K' outline lies one pixel outside the box. The horizontal runs reach from left - 1
        // to right + 1, so they also fill the corners.
        for (int x = left - 1; x <= right + 1; ++x) {
            image.setPixelColor(x, top - 1, c('K'));
            image.setPixelColor(x, bottom + 1, c('K'));
        }
        for (int y = top; y <= bottom; ++y) {
            image.setPixelColor(left - 1, y, c('K'));
            image.setPixelColor(right + 1, y, c('K'));
        }
        // The bow is painted after the outline, so its sprite covers part of the top edge above
        // the ribbon.
        c.paint(image, 9, 4, "bow");
        return image;
    }

    QImage life() const override {
        QImage image = empty();
        c.paint(image, 0, 0, "life");
        return image;
    }

    // The built-in figures; the player wears a red wool hat with a bobble.
    QImage figure(tiles::Figure who, int facing) const override {
        // Enemies are the built-in figures unchanged, only drawn on the winter floor. The player's
        // cap takes H, C, c and V from the winter palette, and the bobble shifts to x 10 when
        // facing right, 12 otherwise.
        if (who != tiles::Figure::player)
            return tiles::figure(who, facing, builtin_, empty());
        QImage image = tiles::figure(who, facing, builtin_, empty(), {{'H', c('H')}, {'C', c('C')}, {'c', c('c')}, {'V', c('V')}});
        c.paint(image, facing == 1 ? 10 : 12, 0, "pompom");
        return image;
    }

    QImage smoke(int frame) const override {
        QImage image = empty();
        art::smoke(image, frame, c('~'), c('*'));
        return image;
    }

    // Icy waves with snowflakes drifting down through them, 5 pixels a
    // frame, so six frames bring every flake back to where it started.
    QImage messageBackground(int frame) const override {
        QImage image = blank();
        art::waves(image, frame, c('-'), c(':'));
        const int flakes[][2] = {{4, 2}, {15, 12}, {25, 22}};
        for (const auto& f : flakes) {
            // A flake moves 5 rows per frame, and six frames move it 30 rows, a full tile. Its x
            // stays between 2 and 27, so only y needs wrapping.
            const int x = f[0], y = (f[1] + 5 * frame) % size;
            for (int k = -2; k <= 2; ++k) {
                const QColor arm = k == 0 ? Qt::white : c('i');
                image.setPixelColor(x + k, y, arm);
                image.setPixelColor(x, (y + k + size) % size, arm);
                // Only k = ±1 adds diagonals: four pixels, one at each corner next to the centre.
                if (k != 0 && std::abs(k) == 1) {  // the short diagonals
                    image.setPixelColor(x + k, (y + k + size) % size, c('i'));
                    image.setPixelColor(x + k, (y - k + size) % size, c('i'));
                }
            }
        }
        return image;
    }

    // Night blue fading down to a line of frost over the field.
    QImage statusBar() const override {
        QImage image = blank();
        for (int y = 0; y < size; ++y) {
            // Rows 0..27 blend from '<' to '>' by y / 27, so row 27 is fully '>'. Row 28 is the
            // '/' frost line and row 29 is black.
            const QColor col = y >= size - 2 ? (y == size - 2 ? c('/') : Qt::black) : art::mix(c('<'), c('>'), y / 27.0);
            for (int x = 0; x < size; ++x)
                image.setPixelColor(x, y, col);
        }
        return image;
    }

    skin::InterfaceColours interfaceColours() const override { return c.interfaceColours(); }

private:
    const SkinSources& c;
    const Sources& builtin_;
};

}  // namespace

std::unique_ptr<skin::Look> winterLook(const SkinSources& own, const Sources& builtin) {
    return std::make_unique<WinterLook>(own, builtin);
}
