#include "levelview.h"

#include <QMouseEvent>
#include <QPainter>

LevelView::LevelView(QWidget* parent, int width, int height)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32)
{
    picture_.fill(Qt::white);   // blank until the first redraw
    setFixedSize(width, height);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void LevelView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (onMouseDown) onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void LevelView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (onMouseMove) onMouseMove(event->modifiers(), p.x(), p.y());
}

void LevelView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (onMouseUp) onMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}
