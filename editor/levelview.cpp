/*
 * Shows the enlarged level as a fixed-size image and forwards the mouse as picture pixels. The
 * image is written by the window through canvas() and only copied to the screen here.
 */
#include "levelview.h"

#include <QMouseEvent>
#include <QPainter>

#include "pointerpixel.h"

namespace {

QPoint pixelUnder(const QMouseEvent* event)
{
    const QPointF p = event->position(), inWindow = event->scenePosition();
    // Each axis is converted separately from the widget position together with the window
    // position.
    return QPoint(pointerPixel(p.x(), inWindow.x()), pointerPixel(p.y(), inWindow.y()));
}

}  // namespace

LevelView::LevelView(QWidget* parent, int width, int height)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32)
{
    picture_.fill(Qt::white);   // blank until the first redraw
    setFixedSize(width, height);
    setCursor(Qt::ArrowCursor);
    // Every exposed pixel is copied from the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void LevelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Source and target rectangles are the same, a 1:1 copy of just the exposed part.
    painter.drawImage(event->rect(), picture_, event->rect());
}

void LevelView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = pixelUnder(event);
    // Each handler is optional; an unset one drops the event.
    if (onMouseDown) onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void LevelView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixelUnder(event);
    if (onMouseMove) onMouseMove(event->modifiers(), p.x(), p.y());
}

void LevelView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = pixelUnder(event);
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void LevelView::leaveEvent(QEvent*)
{
    if (onLeave) onLeave();
}
