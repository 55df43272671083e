/*
 * Lays a Look's tiles into the 6 x 8 atlas and supplies NativeLook, which forwards each tile
 * request to the tiles functions. It also names each cell for the preview captions. assemble asks
 * the look for every kind of tile and paints it at a fixed cell; build passes the built-in sources
 * through NativeLook to it. label must describe the same layout that assemble paints.
 */
#include "skin.h"

#include <QPainter>

namespace skin {

namespace {

// The built-in look: the tiles of tiles.h.
class NativeLook : public Look {
public:
    // Keeps only a reference, so the Sources must outlive the look; build() meets this because the
    // look is a temporary there.
    explicit NativeLook(const Sources& src) : src_(src) {}
    QImage figure(tiles::Figure who, int facing) const override { return tiles::figure(who, facing, src_); }
    QImage life() const override { return tiles::life(src_); }
    QImage empty() const override { return tiles::empty(); }
    QImage ground() const override { return tiles::ground(); }
    QImage rwall() const override { return tiles::rwall(); }
    QImage fwall() const override { return tiles::fwall(); }
    QImage stone(bool crushing) const override { return tiles::stone(crushing); }
    QImage bomb(int frame) const override { return tiles::bomb(frame, src_); }
    QImage diamond(int frame) const override { return tiles::diamond(frame); }
    QImage box() const override { return tiles::box(src_); }
    QImage smoke(int frame) const override { return tiles::smoke(frame); }
    QImage messageBackground(int frame) const override { return tiles::messageBackground(frame); }
    QImage statusBar() const override { return tiles::statusBar(); }
    // This compiles only if tiles::interfaceColours holds exactly ten QRgb values, the size of
    // InterfaceColours.
    InterfaceColours interfaceColours() const override { return std::to_array(tiles::interfaceColours); }

private:
    const Sources& src_;
};

// Ten bands of three rows, each filling the tile's width.
QImage paletteTile(const InterfaceColours& colours) {
    QImage image(tiles::size, tiles::size, QImage::Format_RGB888);
    for (int y = 0; y < tiles::size; ++y)
        for (int x = 0; x < tiles::size; ++x)
            image.setPixel(x, y, colours[std::size_t(y / 3)]);
    return image;
}

}  // namespace

QImage assemble(const Look& look) {
    QImage atlas(columns * tiles::size, rows * tiles::size, QImage::Format_RGB888);
    // Every one of the 48 cells is painted below, so the black shows only where a tile is
    // transparent.
    atlas.fill(Qt::black);
    QPainter p(&atlas);
    auto put = [&](int col, int row, const QImage& tile) { p.drawImage(col * tiles::size, row * tiles::size, tile); };

    using tiles::Figure;
    // Each figure has its own row; facings 0 to 2 go in columns 0 to 2, and the mirror goes in
    // column 3.
    const std::pair<Figure, int> figures[] = {{Figure::player, 0}, {Figure::yenemy, 3}, {Figure::oenemy, 4}};
    for (auto [who, row] : figures) {
        for (int f = 0; f < 3; ++f)
            put(f, row, look.figure(who, f));
        // Turned over whole, floor included, so left is exactly right mirrored.
        put(3, row, look.figure(who, 1).mirrored(true, false));
    }
    put(4, 0, paletteTile(look.interfaceColours()));
    const QImage empty = look.empty();
    for (int frame = 0; frame < 6; ++frame) {
        put(frame, 1, look.bomb(frame));
        put(frame, 2, look.diamond(frame));
        // Column 5 of the smoke row gets the empty floor, which matches Look's rule that smoke
        // frame 5 is empty().
        put(frame, 6, frame < 5 ? look.smoke(frame) : empty);
        put(frame, 7, look.messageBackground(frame));
    }
    put(4, 3, look.life());
    put(5, 3, look.statusBar());
    put(0, 5, look.ground());
    put(1, 5, look.rwall());
    put(2, 5, look.fwall());
    put(3, 5, look.stone(false));
    put(4, 5, look.stone(true));
    put(5, 5, look.box());
    // Tiles the game never draws hold the empty floor, so a stray draw looks harmless.
    put(5, 0, empty);
    put(4, 4, empty);
    put(5, 4, empty);
    return atlas;
}

// The temporary NativeLook lives until assemble returns.
QImage build(const Sources& src) { return assemble(NativeLook(src)); }

// Follows assemble's layout. In row 5, col indexes names directly, so it must be 0 to 5; a row
// outside 0 to 7 yields an empty string.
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
