#include "picturewidget.h"

#include <QPaintEvent>
#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent, Fit fit, bool transparentBlack)
    : QWidget(parent), fit_(fit), transparentBlack_(transparentBlack)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!transparentBlack_)
        setAttribute(Qt::WA_OpaquePaintEvent, fit_ == Stretch);
}

void PictureWidget::setImage(QImage image)
{
    image_ = std::move(image);
    changed();
}

void PictureWidget::changed(const QRect& area)
{
    if (transparentBlack_) {
        shown_ = image_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if ((line[x] & 0xffffff) == 0)
                    line[x] = 0;
        }
    }
    stretched_ = QImage();
    if (area.isNull())
        update();
    else
        update(fit_ == Stretch ? rect() : area);
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& source = transparentBlack_ ? shown_ : image_;
    if (source.isNull())
        return;
    if (fit_ == Stretch) {
        p.drawImage(QPoint(0, 0), stretched(source));
    } else {
        const QRect area = event->rect().intersected(source.rect());
        if (!area.isEmpty())
            p.drawImage(area.topLeft(), source, area);
    }
}

// Stretched in logical pixels first, then drawn pixel for pixel: on a scaled
// screen each of its pixels becomes a k x k block, exactly the picture of an
// unscaled screen of the logical size enlarged.
const QImage& PictureWidget::stretched(const QImage& source)
{
    if (stretched_.size() != size()) {
        stretched_ = QImage(size(), QImage::Format_RGB32);
        QPainter p(&stretched_);
        p.drawImage(stretched_.rect(), source);
    }
    return stretched_;
}
