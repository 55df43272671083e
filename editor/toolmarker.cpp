#include "toolmarker.h"

#include <QPainter>

ToolMarker::ToolMarker(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {
// The band's width: the tool's picture (30 x 30 in a 39 x 39 button) stays clear.
constexpr int band = 4;
}  // namespace

void ToolMarker::mark(const QWidget* button)
{
    setGeometry(button->geometry());
    // Only the frame belongs to the marker: the button shows through inside it.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(band, band, -band, -band))));
    raise();
    show();
}

void ToolMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // From the outside in: 1 pixel dark, 2 amber, 1 dark.
    painter.fillRect(r, QColor(20, 20, 20));
    painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(255, 176, 0));
    painter.fillRect(r.adjusted(band - 1, band - 1, 1 - band, 1 - band), QColor(20, 20, 20));
}
