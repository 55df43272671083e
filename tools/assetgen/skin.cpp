#include "skin.h"

#include <QPainter>

namespace skin {

QImage build(const Sources& src) {
    QImage atlas(columns * tiles::size, rows * tiles::size, QImage::Format_RGB888);
    atlas.fill(Qt::black);
    QPainter p(&atlas);
    auto put = [&](int col, int row, const QImage& tile) { p.drawImage(col * tiles::size, row * tiles::size, tile); };

    using tiles::Figure;
    for (int f = 0; f < 4; ++f) {
        put(f, 0, tiles::figure(Figure::player, f, src));
        put(f, 3, tiles::figure(Figure::yenemy, f, src));
        put(f, 4, tiles::figure(Figure::oenemy, f, src));
    }
    put(4, 0, tiles::paletteTile());
    for (int frame = 0; frame < 6; ++frame) {
        put(frame, 1, tiles::bomb(frame, src));
        put(frame, 2, tiles::diamond(frame));
        put(frame, 6, frame < 5 ? tiles::smoke(frame) : tiles::empty());
        put(frame, 7, tiles::messageBackground(frame));
    }
    put(4, 3, tiles::life(src));
    put(5, 3, tiles::statusBar());
    put(0, 5, tiles::ground());
    put(1, 5, tiles::rwall());
    put(2, 5, tiles::fwall());
    put(3, 5, tiles::stone(false));
    put(4, 5, tiles::stone(true));
    put(5, 5, tiles::box(src));
    // Tiles the game never draws hold the empty floor, so a stray draw looks harmless.
    put(5, 0, tiles::empty());
    put(4, 4, tiles::empty());
    put(5, 4, tiles::empty());
    return atlas;
}

QString label(int col, int row) {
    static const char* const facing[] = {"down", "right", "up", "left"};
    switch (row) {
    case 0:
        if (col < 4)
            return QString("player %1").arg(facing[col]);
        return col == 4 ? "palette" : "(unused)";
    case 1:
        return QString("bomb %1").arg(col);
    case 2:
        return QString("diamond %1").arg(col);
    case 3:
        if (col < 4)
            return QString("yenemy %1").arg(facing[col]);
        return col == 4 ? "life" : "status bar";
    case 4:
        return col < 4 ? QString("oenemy %1").arg(facing[col]) : "(unused)";
    case 5: {
        static const char* const names[] = {"ground", "rwall", "fwall", "stone", "stone crushing", "box"};
        return names[col];
    }
    case 6:
        return col < 5 ? QString("smoke %1").arg(col) : "empty / smoke 5";
    case 7:
        return QString("message %1").arg(col);
    }
    return {};
}

}  // namespace skin
