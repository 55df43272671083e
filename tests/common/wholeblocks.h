#pragma once

#include <QImage>

// Whether a picture shown at scale k is made of k x k blocks of one colour
// each, counted from its top-left corner: pixel art enlarged by whole
// pixels, no pixel a blend of its neighbours.
inline bool inWholeBlocks(const QImage& shown, int k)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % k, y - y % k))
                return false;
    return true;
}

// The picture enlarged k times with nearest neighbour.
inline QImage enlarged(const QImage& picture, int k)
{
    return picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
