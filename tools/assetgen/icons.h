#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The desktop icons of the game and the editor, composed from the atlas's own
// tiles: one picture per program and size of the hicolor theme.
namespace icons {

struct Icon {
    QString program;  // "tarnholt7" or "cavedraft2", the icon's theme name
    int size;         // 32, 64 or 128
    QImage image;     // ARGB, transparent outside a rounded square
};

std::vector<Icon> all(const QImage& atlas);

}  // namespace icons
