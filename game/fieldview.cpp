/*
 * Keeps the field as an off-screen RGB32 image that drawitem fills one atlas tile at a time. Each
 * copy marks only the rectangle it changed for repaint, and paintEvent copies those rectangles
 * from the image to the screen as they are.
 */
#include "fieldview.h"

#include <QPaintEvent>
#include <QPainter>

#include "skinatlas.h"

FieldView::FieldView(QWidget* parent)
    : QWidget(parent), picture_(fieldWidth, fieldHeight, QImage::Format_RGB32)
{
    picture_.fill(Qt::black);
    resize(fieldWidth, fieldHeight);
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted from the picture; nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldView::drawitem(const QImage& atlas, int col, int row, int x, int y)
{
    const int tile = skinatlas::tile;
    // Cells -1 to 60 across and -1 to 40 down pass, and copyTile clips any part over the edge.
    // With 30-pixel tiles, cell (2, 3) lands at pixels (60, 90).
    if (x < -1 || y < -1 || x > 60 || y > 40)
        return;   // wholly outside the field
    const QRect changed = skinatlas::copyTile(atlas, col, row, picture_, x * tile, y * tile);
    if (!changed.isEmpty() && isVisible())
        update(changed);
}

void FieldView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawImage(r.topLeft(), picture_, r);
}
