#include "icons.h"

#include <QPainter>
#include <QPainterPath>

#include "tiles.h"

namespace icons {
namespace {

constexpr int tile = tiles::size;
constexpr int sizes[] = {32, 64, 128};

QImage tileOf(const QImage& atlas, int col, int row) { return atlas.copy(col * tile, row * tile, tile, tile); }

// Two by two tiles, 60 x 60: a corner of a level.
QImage scene(const QImage& atlas, const QPoint (&cells)[4], bool grid) {
    QImage out(2 * tile, 2 * tile, QImage::Format_ARGB32);
    QPainter p(&out);
    for (int i = 0; i < 4; ++i)
        p.drawImage((i % 2) * tile, (i / 2) * tile, tileOf(atlas, cells[i].x(), cells[i].y()));
    if (grid) {
        // The editor shows its cells on a grid of thin dark lines.
        p.setPen(QColor(20, 20, 24, 200));
        p.drawLine(tile, 0, tile, 2 * tile);
        p.drawLine(0, tile, 2 * tile, tile);
    }
    return out;
}

// The editor's pencil, lying across the lower right cell, its tip on the cell
// it paints.
void pencil(QPainter& p, double s) {
    p.save();
    p.scale(s, s);
    p.translate(30, 30);
    p.rotate(-45);
    p.setPen(QPen(QColor(30, 24, 18), 1.2));
    p.setBrush(QColor(232, 186, 64));
    p.drawRect(QRectF(4, -4.5, 22, 9));                      // body
    p.setBrush(QColor(222, 120, 140));
    p.drawRect(QRectF(26, -4.5, 5, 9));                      // eraser
    p.setBrush(QColor(236, 214, 170));
    p.drawPolygon(QPolygonF({QPointF(4, -4.5), QPointF(-5, 0), QPointF(4, 4.5)}));  // wood
    p.setBrush(QColor(40, 40, 46));
    p.drawPolygon(QPolygonF({QPointF(-2, -1.5), QPointF(-5, 0), QPointF(-2, 1.5)}));  // lead
    p.restore();
}

// The scene inside a rounded square with a dark rim, 2 pixels of margin per
// 64. At 64 and 128 the tiles stay whole pixels (1:1 and 2:1); 32 is the
// smooth half of 64.
QImage framed(const QImage& scene60, int size, bool withPencil) {
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const double f = size / 64.0;
    const QRectF box(2 * f, 2 * f, 60 * f, 60 * f);
    QPainterPath rounded;
    rounded.addRoundedRect(box, 8 * f, 8 * f);
    p.setClipPath(rounded);
    p.setRenderHint(QPainter::SmoothPixmapTransform, size < 64);
    p.drawImage(box, scene60);
    if (withPencil) {
        p.translate(box.topLeft());
        pencil(p, f);
        p.resetTransform();
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(24, 20, 16), 2 * f));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);
    return out;
}

}  // namespace

std::vector<Icon> all(const QImage& atlas) {
    // The game: the player beside a diamond, a stone and ground above.
    const QPoint game[4] = {{3, 5}, {0, 2}, {1, 0}, {0, 5}};
    // The editor: walls and a diamond on its grid, painted with a pencil.
    const QPoint editor[4] = {{1, 5}, {2, 5}, {0, 2}, {0, 5}};
    const QImage gameScene = scene(atlas, game, false), editorScene = scene(atlas, editor, true);
    std::vector<Icon> list;
    for (int size : sizes) {
        list.push_back({QStringLiteral("tarnholt7"), size, framed(gameScene, size, false)});
        list.push_back({QStringLiteral("cavedraft2"), size, framed(editorScene, size, true)});
    }
    return list;
}

}  // namespace icons
