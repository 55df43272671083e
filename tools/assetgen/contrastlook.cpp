#include "contrastlook.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "art.h"
#include "shading.h"
#include "tiles.h"

namespace {

constexpr int size = tiles::size;
constexpr double pi = std::numbers::pi;

// Pixels inside a closed shape around (cx, cy) whose radius depends on the
// angle: `radius(angle)` in pixels. `paint(x, y, dx, dy, edge)` colours each
// one; edge is true on the shape's outermost ring.
template <typename R, typename P>
void radial(QImage& image, double cx, double cy, R radius, P paint) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy), r = radius(std::atan2(dy, dx));
            if (d <= r)
                paint(x, y, dx, dy, d > r - 1.2);
        }
}

void fill(QImage& image, int x0, int y0, int x1, int y1, const QColor& colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            image.setPixelColor(x, y, colour);
}

void polyline(QImage& image, std::initializer_list<QPoint> points, const QColor& colour, int width) {
    QPainter p(&image);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const std::vector<QPoint> v(points);
    p.drawPolyline(v.data(), int(v.size()));
}

class ContrastLook : public skin::Look {
public:
    explicit ContrastLook(const SkinSources& own) : c(own) {}

    QImage empty() const override {
        QImage image(size, size, QImage::Format_RGB888);
        image.fill(c('K'));
        return image;
    }

    // Bright earth with a regular grain of light and dark dashes.
    QImage ground() const override {
        QImage image = empty();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int shift = (y / 6) % 2 ? 3 : 0, gx = (x + shift) % 6;
                QColor col = c('E');
                if (y % 6 == 1 && gx < 2)
                    col = c('e');
                else if (y % 6 == 2 && gx < 2)
                    col = c('d');
                image.setPixelColor(x, y, col);
            }
        return image;
    }

    // Riveted steel plates with black seams: the wall nothing breaks.
    QImage rwall() const override {
        QImage image = empty();
        fill(image, 0, 0, 28, 28, c('S'));
        fill(image, 0, 0, 28, 0, c('W'));
        fill(image, 0, 0, 0, 28, c('W'));
        fill(image, 1, 27, 28, 28, c('s'));
        fill(image, 27, 1, 28, 28, c('s'));
        for (auto [rx, ry] : {std::pair{5, 5}, {22, 5}, {5, 22}, {22, 22}}) {
            fill(image, rx, ry, rx + 2, ry + 2, c('K'));
            image.setPixelColor(rx, ry, c('s'));
        }
        return image;
    }

    // Orange bricks in black mortar with cracks: the wall a blast breaks.
    QImage fwall() const override {
        QImage image = empty();
        art::bricks(image, {c('L'), c('B'), c('b'), c('K'), c('K')}, 141, {15, 10});
        polyline(image, {{3, 0}, {7, 5}, {5, 10}, {10, 16}}, c('K'), 2);
        polyline(image, {{24, 13}, {20, 19}, {25, 24}, {22, 29}}, c('K'), 2);
        return image;
    }

    // A pale lumpy boulder with cracks.
    QImage stone(bool crushing) const override {
        QImage image = empty();
        if (crushing)
            art::crushedPool(image, c('R'), c('r'));
        radial(
            image, 15, 15.5, [](double a) { return 12.0 + 1.2 * std::sin(3 * a + 0.5) + 0.7 * std::sin(5 * a + 1.7); },
            [&](int x, int y, double dx, double dy, bool edge) {
                const double light = 0.5 - 0.5 * (dx * 0.6 + dy * 0.8) / 12.0;
                image.setPixelColor(x, y, edge ? c('H') : art::ramp({c('H'), c('g'), c('G')}, light * 1.3, x, y));
            });
        polyline(image, {{8, 11}, {12, 14}, {11, 19}}, c('K'), 1);
        polyline(image, {{19, 20}, {22, 17}, {24, 18}}, c('K'), 1);
        if (crushing)
            art::crushedSplashes(image, c('R'), c('r'));
        return image;
    }

    // A black ball in a thick white ring, its fuse burning up to the right.
    QImage bomb(int frame) const override {
        QImage image = empty();
        radial(image, 14, 17, [](double) { return 11.0; }, [&](int x, int y, double dx, double dy, bool) {
            const double d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            const bool ring = d > 7.8;
            const bool glint = d > 4.0 && d < 6.0 && a > -2.6 && a < -1.7;
            image.setPixelColor(x, y, ring || glint ? c('W') : c('K'));
        });
        fill(image, 17, 4, 21, 6, c('W'));
        polyline(image, {{20, 4}, {23, 1}}, c('W'), 2);
        c.paint(image, 19, -3, "spark" + std::to_string(frame));
        return image;
    }

    // A cyan lozenge in a white rim, cut by a black girdle; a white shine
    // sweeps across it, then it twinkles.
    QImage diamond(int frame) const override {
        QImage image = empty();
        const double cx = 15, cy = 15, hw = 11.5, hh = 14, girdle = 10;
        const double band = -16 + frame * 6.4;
        art::lozenge(image, cx, cy, hw, hh, [&](int x, int y, double px, double py, double d) {
            QColor col;
            if (d > 1.0 - 1.8 / hw)
                col = c('W');
            else if (y == int(girdle))
                col = c('K');  // the girdle
            else if (y < girdle)
                col = std::abs(px) < 3.5 ? c('T') : c('D');
            else
                col = px < 0 ? c('D') : c('t');
            if (col != c('W') && col != c('K') && std::abs(px + py - band) < 1.8)
                col = c('W');
            image.setPixelColor(x, y, col);
        });
        if (frame == 4 || frame == 5)
            art::twinkle(image, 5, 5, frame == 4 ? 3 : 2, c('W'));
        return image;
    }

    // A red heart in a white rim.
    QImage life() const override {
        QImage image = empty();
        auto inside = [](double x, double y) {
            const double u = (x + 0.5 - 15) / 12.5, v = (14 - (y + 0.5)) / 12.5 + 0.15;
            const double s = u * u + v * v - 1;
            return s * s * s - u * u * v * v * v <= 0;
        };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (!inside(x, y))
                    continue;
                const bool edge = !inside(x - 1.5, y) || !inside(x + 1.5, y) || !inside(x, y - 1.5) || !inside(x, y + 1.5);
                image.setPixelColor(x, y, edge ? c('W') : c('h'));
            }
        polyline(image, {{7, 10}, {8, 8}, {10, 7}}, c('W'), 2);
        return image;
    }

    // A crate: a thick white frame with a yellow cross.
    QImage box() const override {
        QImage image = empty();
        polyline(image, {{7, 7}, {22, 22}}, c('Y'), 3);
        polyline(image, {{22, 7}, {7, 22}}, c('Y'), 3);
        for (int k = 0; k < 3; ++k) {
            fill(image, 3 + k, 3 + k, 26 - k, 3 + k, c('W'));
            fill(image, 3 + k, 26 - k, 26 - k, 26 - k, c('W'));
            fill(image, 3 + k, 3 + k, 3 + k, 26 - k, c('W'));
            fill(image, 26 - k, 3 + k, 26 - k, 26 - k, c('W'));
        }
        return image;
    }

    QImage figure(tiles::Figure who, int facing) const override {
        QImage image = empty();
        switch (who) {
        case tiles::Figure::player: player(image, facing); break;
        case tiles::Figure::yenemy: spikedBall(image, facing); break;
        case tiles::Figure::oenemy: block(image, facing); break;
        }
        return image;
    }

    QImage smoke(int frame) const override {
        QImage image = empty();
        art::smoke(image, frame, c('~'), c('W'));
        return image;
    }

    // Black, with yellow dashes marching along the top and bottom edges
    // (the text sits in the middle, on plain black).
    QImage messageBackground(int frame) const override {
        QImage image = empty();
        for (int x = 0; x < size; ++x) {
            const bool top = (x + 5 * frame) % 30 < 15, bottom = (x + 30 - 5 * frame) % 30 < 15;
            for (int y : {0, 1})
                if (top)
                    image.setPixelColor(x, y, c('Y'));
            for (int y : {28, 29})
                if (bottom)
                    image.setPixelColor(x, y, c('Y'));
        }
        return image;
    }

    // Black with a yellow line along the field's edge.
    QImage statusBar() const override {
        QImage image = empty();
        fill(image, 0, 26, size - 1, 27, c('Y'));
        return image;
    }

    skin::InterfaceColours interfaceColours() const override { return c.interfaceColours(); }

private:
    // Where a face's features sit: the eyes' and mouth's left edges per facing.
    static int across(int facing, int front, int side) { return facing == 1 ? side : front; }

    // A round white face under a cyan helmet; from behind, all helmet.
    void player(QImage& image, int facing) const {
        const double cx = 15, cy = 16, r = 12.5;
        const double rim = facing == 2 ? 5.0 : -2.0;  // where the helmet ends, below the centre
        radial(image, cx, cy, [&](double) { return r; }, [&](int x, int y, double dx, double dy, bool) {
            QColor col = dy < rim ? (dx > 5 ? c('c') : c('C')) : c('W');
            if (std::abs(dy - rim) < 1.0)
                col = c('K');
            image.setPixelColor(x, y, col);
        });
        if (facing == 1)  // the peak points the way the player looks
            fill(image, 20, 13, 29, 14, c('C'));
        if (facing == 0)
            fill(image, 2, 13, 27, 14, c('C'));
        if (facing == 2)
            return;
        const int eye = across(facing, 9, 17), gap = facing == 1 ? 6 : 9;
        fill(image, eye, 17, eye + 2, 20, c('K'));
        fill(image, eye + gap, 17, eye + gap + 2, 20, c('K'));
        const int mouth = across(facing, 11, 18);
        fill(image, mouth, 24, mouth + (facing == 1 ? 6 : 8), 25, c('K'));
    }

    // A yellow ball with eight spikes and an angry face.
    void spikedBall(QImage& image, int facing) const {
        radial(
            image, 15, 15.5,
            [](double a) {
                const double s = std::max(0.0, std::cos(8 * a + pi / 8));
                return 9.5 + 4.5 * s * s * s;
            },
            [&](int x, int y, double dx, double dy, bool) { image.setPixelColor(x, y, dx + dy > 9 ? c('y') : c('Y')); });
        if (facing == 2)
            return;
        const int eye = across(facing, 8, 14), gap = facing == 1 ? 7 : 9;
        c.paint(image, eye, 12, "eye");
        c.paint(image, eye + gap, 12, "eye");
        textart::paint(image, eye, 9, c.sprite("brow"), c.palette);
        textart::paint(image, eye + gap, 9, c.sprite("brow"), c.palette, {}, true);
        const int mouth = across(facing, 10, 15);
        for (int k = 0; k <= (facing == 1 ? 8 : 10); ++k)
            image.setPixelColor(mouth + k, 21 + (k % 2), c('K'));
    }

    // A magenta block with a mouth full of teeth; from behind, three vents.
    void block(QImage& image, int facing) const {
        const int x0 = 4, y0 = 4, x1 = 25, y1 = 26;
        fill(image, x0, y0, x1, y1, c('M'));
        fill(image, x1 - 2, y0, x1, y1, c('m'));
        fill(image, x0, y1 - 2, x1, y1, c('m'));
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}})
            image.setPixelColor(x, y, c('K'));
        if (facing == 2) {
            for (int y : {10, 15, 20})
                fill(image, x0 + 4, y, x1 - 5, y + 1, c('K'));
            return;
        }
        const int eye = across(facing, 7, 13), gap = facing == 1 ? 6 : 10;
        c.paint(image, eye, 8, "eye");
        c.paint(image, eye + gap, 8, "eye");
        const int mouth = across(facing, 8, 14), width = facing == 1 ? 10 : 13;
        fill(image, mouth, 16, mouth + width, 22, c('K'));
        for (int k = 0; k <= width; k += 3) {  // teeth, top and bottom
            fill(image, mouth + k, 17, mouth + k + 1, 18, c('W'));
            fill(image, mouth + k + 1, 20, mouth + k + 2, 21, c('W'));
        }
    }

    const SkinSources& c;
};

}  // namespace

std::unique_ptr<skin::Look> contrastLook(const SkinSources& own) { return std::make_unique<ContrastLook>(own); }
