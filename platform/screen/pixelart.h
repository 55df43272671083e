#pragma once

#include <QImage>
#include <QPixmap>

// A picture of pixel art for a label or an icon on a screen scaled by a
// whole factor: each of its pixels a ratio x ratio block of its own colour,
// never a blend of its neighbours, as Qt would draw it when left to enlarge
// it itself. At ratio 1 it is the picture as it is.
QPixmap pixelArt(const QImage& picture, qreal ratio);
