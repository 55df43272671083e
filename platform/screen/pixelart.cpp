/*
 * Enlarges a picture without smoothing and tags it with the ratio, so Qt shows it at its logical
 * size.
 */
#include "pixelart.h"

#include <cmath>

QPixmap pixelArt(const QImage& picture, qreal ratio)
{
    if (ratio == 1 || picture.isNull())
        return QPixmap::fromImage(picture);
    const QSize real(int(std::lround(picture.width() * ratio)), int(std::lround(picture.height() * ratio)));
    QPixmap enlarged = QPixmap::fromImage(picture.scaled(real, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    enlarged.setDevicePixelRatio(ratio);
    return enlarged;
}
