/*
 * Draws the menu pictures: a rock background with set gems, the title banner and subtitle, and two
 * small flags. The background is computed pixel by pixel from layered noise, then painted over
 * with a QPainter. Both the gems and the title's side diamonds use the lozenge helper.
 */
#include "pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "art.h"

namespace pictures {
namespace {

// Fractal noise in [0, 1] over a large, non-repeating area.
double fbm(double x, double y, std::uint32_t seed) {
    // Seven octaves whose cells halve from 320 px down to 5 px. Each octave repeats only every
    // 3200 px, more than the 1600 x 1000 image, and gets its own seed.
    static const int cells[] = {320, 160, 80, 40, 20, 10, 5};
    double sum = 0, weight = 0, w = 1;
    for (int i = 0; i < 7; ++i) {
        sum += w * art::periodicNoise(x, y, cells[i], 3200, seed + std::uint32_t(i));
        weight += w;
        // Each octave weighs 0.55 of the one before. Dividing by the total weight keeps the sum
        // inside the range of a single noise value.
        w *= 0.55;
    }
    return sum / weight;
}

// Two triangles on a shared vertical axis, light on the left and dark on the right, with no
// outline; w and h are half-width and half-height.
void lozenge(QPainter& p, QPointF c, double w, double h, const QColor& light, const QColor& dark) {
    QPainterPath left, right;
    left.moveTo(c.x(), c.y() - h);
    left.lineTo(c.x() - w, c.y());
    left.lineTo(c.x(), c.y() + h);
    left.closeSubpath();
    right.moveTo(c.x(), c.y() - h);
    right.lineTo(c.x() + w, c.y());
    right.lineTo(c.x(), c.y() + h);
    right.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(left, light);
    p.fillPath(right, dark);
}

}  // namespace

QImage paper() {
    const int w = 1600, h = 1000;
    QImage image(w, h, QImage::Format_RGB32);
    // Layered rock: wavy strata of earthy tones, fractal grain, dark cracks,
    // a vignette that keeps the middle (where the menus are) calm.
    const QColor tints[] = {QColor(0x6e, 0x5c, 0x44), QColor(0x4c, 0x50, 0x42), QColor(0x62, 0x48, 0x38),
                            QColor(0x44, 0x4e, 0x3a), QColor(0x5a, 0x52, 0x46)};
    for (int y = 0; y < h; ++y) {
        // Writing raw QRgb words is valid because the image is Format_RGB32.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double grain = fbm(x, y, 100);
            const double warp = fbm(x * 0.5, y * 0.5, 200);
            // Strata are 95 px tall. The warp shifts them by up to 130 px either way and x tilts
            // them by 0.06. For example, y = 190 with warp 0.5 at x = 0 gives layer 2.0, so k = 2
            // and f = 0.
            const double layer = (y + 260 * (warp - 0.5) + 0.06 * x) / 95.0;
            const int k = int(std::floor(layer));
            const double f = layer - k;
            // Each stratum's tint depends only on k, so it runs across the whole width. The lowest
            // layer is about -1.37, so k + 1000 is never negative. b is the tint of the stratum
            // below.
            const QColor a = tints[art::hash(std::uint32_t(k + 1000), 7) % 5];
            const QColor b = tints[art::hash(std::uint32_t(k + 1001), 7) % 5];
            // Only the last fifth of a stratum fades into the next one, through a smoothstep.
            const double blend = f < 0.8 ? 0.0 : (f - 0.8) / 0.2;
            const QColor tint = art::mix(a, b, blend * blend * (3 - 2 * blend));
            double shade = 0.72 + 1.1 * (grain - 0.5);
            const double seam = std::min(f, 1.0 - f);
            // A dark seam at each boundary: when seam is 0 the shade is scaled by 0.78, and the
            // darkening falls off within about 0.02 of a stratum, roughly 2 px.
            shade *= 1.0 - 0.22 * std::exp(-seam * seam / 0.0004);
            shade *= 0.93 + 0.1 * art::unit(std::uint32_t(x), std::uint32_t(y), 9);
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            // Vignette: the centre keeps its shade, and a corner (distance² = 2, capped at 1)
            // keeps 0.55 of it.
            shade *= 1.0 - 0.45 * std::min(1.0, 0.55 * (dx * dx + dy * dy));
            shade = std::max(0.0, shade);
            // shade can exceed 1 (grain 1 gives 1.27 before scaling), so each channel is capped at
            // 255.
            line[x] = qRgb(std::min(255, int(tint.red() * shade)), std::min(255, int(tint.green() * shade)),
                           std::min(255, int(tint.blue() * shade)));
        }
    }
    // Gems and pebbles set in the rock, with a faint glow round the gems.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 36; ++i) {
        // Positions and sizes come from hashes of i, so every run places the same 36 stones; s
        // lies in [5, 14).
        const QPointF c(art::unit(i, 1, 400) * w, art::unit(i, 2, 400) * h);
        const double s = 5 + art::unit(i, 3, 400) * 9;
        // Every third one (i = 0, 3, … 33) is a pebble, which leaves 24 gems.
        if (i % 3 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xb8, 0x9c, 0x64, 150));
            p.drawEllipse(c, s * 0.9, s * 0.8);
            p.setBrush(QColor(0xe8, 0xd4, 0xa0, 120));
            p.drawEllipse(c - QPointF(s * 0.25, s * 0.25), s * 0.35, s * 0.3);
            continue;
        }
        QRadialGradient glow(c, s * 3.2);
        glow.setColorAt(0, QColor(0x9c, 0xd8, 0xff, 70));
        glow.setColorAt(1, QColor(0x9c, 0xd8, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, s * 3.2, s * 3.2);
        lozenge(p, c, s * 0.75, s, QColor(0xd4, 0xf0, 0xff, 210), QColor(0x6c, 0xa8, 0xe4, 210));
    }
    return image;
}

QImage titleName() {
    QImage image(344, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(56);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const QString text = "Tarnholt";
    const QFontMetrics metrics(font);
    // Centres the text by its advance, which includes the 1 px letter spacing.
    const double x = (344 - metrics.horizontalAdvance(text)) / 2.0;
    const double baseline = 58;
    QPainterPath path;
    path.addText(x, baseline, font, text);
    // Dark rim first, then the gold letters with a bright upper edge.
    p.setPen(QPen(QColor(0x5a, 0x2a, 0x04), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The 5 px stroke is drawn before the fill, so only the outer 2.5 px of it remain as a rim.
    p.drawPath(path);
    QLinearGradient gold(0, baseline - 44, 0, baseline + 4);
    gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xc8));
    gold.setColorAt(0.45, QColor(0xf6, 0xc2, 0x3a));
    gold.setColorAt(0.55, QColor(0xd8, 0x90, 0x1a));
    gold.setColorAt(1.0, QColor(0x8a, 0x48, 0x08));
    p.setPen(QPen(QColor(0x2a, 0x12, 0x00), 1.2));
    p.setBrush(gold);
    p.drawPath(path);
    // A diamond on either side of the name.
    lozenge(p, QPointF(x - 16, baseline - 20), 7, 10, QColor(0xd8, 0xf2, 0xff), QColor(0x5c, 0x9c, 0xe0));
    // 344 - x is the text's right end, so the diamonds sit 16 px beyond each end of the name.
    lozenge(p, QPointF(344 - x + 16, baseline - 20), 7, 10, QColor(0xd8, 0xf2, 0xff), QColor(0x5c, 0x9c, 0xe0));
    // An underline that fades out at both ends.
    QLinearGradient rule(x, 0, 344 - x, 0);
    rule.setColorAt(0, QColor(0xf6, 0xc2, 0x3a, 0));
    rule.setColorAt(0.5, QColor(0xf6, 0xc2, 0x3a, 255));
    rule.setColorAt(1, QColor(0xf6, 0xc2, 0x3a, 0));
    // The underline spans exactly the name's width and sits 11 px below the baseline.
    p.fillRect(QRectF(x, baseline + 11, 344 - 2 * x, 2), rule);
    return image;
}

QImage titlePresents() {
    QImage image(344, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    font.setCapitalization(QFont::AllUppercase);
    p.setFont(font);
    p.setPen(QColor(0xc4, 0xcc, 0xd6));
    p.drawText(QRect(0, 0, 344, 30), Qt::AlignCenter, QString::fromUtf8("stones \u00b7 bombs \u00b7 diamonds"));
    return image;
}

QImage flagEnglish() {
    // Drawn eight times larger on a 60 x 30 grid, then reduced: the thin
    // diagonals come out as soft lines instead of stairs.
    const int scale = 8;
    // The canvas is 232 x 120. The scale maps the 60 x 30 design grid onto it, at about 3.87
    // horizontally and 4 vertically.
    QImage big(29 * scale, 15 * scale, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(29.0 * scale / 60.0, 15.0 * scale / 30.0);
    const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
    p.fillRect(QRectF(0, 0, 60, 30), blue);
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    p.setPen(QPen(red, 2));
    // The narrower red diagonals over the white ones leave a white border on each side.
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    // The cross is drawn after the diagonals so it covers them: white 10 units wide, then red 6.
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
    p.end();
    // The smooth reduction to 29 x 15 averages the drawing down. Converting to RGB888 matches the
    // format flagRussian builds.
    return big.scaled(29, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

QImage flagRussian() {
    QImage image(29, 15, QImage::Format_RGB888);
    const QColor stripes[] = {QColor(0xff, 0xff, 0xff), QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)};
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 29; ++x)
            image.setPixelColor(x, y, stripes[y / 5]);
    return image;
}

}  // namespace pictures
