/*
 * Reads pictures and colours out of the skin atlas. copyTile blits one 30-pixel tile into another
 * image, clipping against both pictures. When the two images share a 32-bit format it copies whole
 * rows with memcpy, and otherwise it copies pixel by pixel. palette samples ten pixels from a
 * fixed column of the palette tile. Neither function keeps state, so callers pass the atlas each
 * time.
 */
#include "skinatlas.h"

#include <cstring>

namespace skinatlas {

QRect copyTile(const QImage& atlas, int col, int row, QImage& dst, int dx, int dy)
{
    // Far-off arguments would overflow the pixel arithmetic; they copy nothing anyway.
    if (col < -1 || row < -1 || col > 1000 || row > 1000 || dx < -1000000 || dy < -1000000 || dx > 1000000 || dy > 1000000)
        return {};
    // Source rectangle clipped to the atlas, then the matching part of dst.
    QRect src(col * tile, row * tile, tile, tile);
    const QRect clippedSrc = src.intersected(atlas.rect());
    if (clippedSrc.isEmpty())
        return {};
    // This is the clipped source moved into dst coordinates and clipped again. For example, with
    // col 1, row 0 and dx -10, clippedSrc is (30,0,30,30), it moves by dx - 30 = -40 to
    // (-10,0,30,30), and dst clips it to (0,0,20,30).
    QRect target = clippedSrc.translated(dx - src.x(), dy - src.y()).intersected(dst.rect());
    if (target.isEmpty())
        return {};
    // sx and sy map target's corner back into the atlas. In the example above, sx = 0 + 10 + 30 =
    // 40, so the tile's first 10 columns, which fall left of dst, are skipped.
    const int sx = target.x() - dx + src.x();
    const int sy = target.y() - dy + src.y();
    // Rows can be copied byte for byte only when both images store pixels the same way, and depth
    // 32 makes each pixel exactly 4 bytes.
    if (atlas.format() == dst.format() && atlas.depth() == 32) {
        const std::size_t bytes = std::size_t(target.width()) * 4;
        for (int j = 0; j < target.height(); ++j) {
            const uchar* from = atlas.constScanLine(sy + j) + std::size_t(sx) * 4;
            uchar* to = dst.scanLine(target.y() + j) + std::size_t(target.x()) * 4;
            std::memcpy(to, from, bytes);
        }
    } else {
        for (int j = 0; j < target.height(); ++j)
            for (int i = 0; i < target.width(); ++i)
                dst.setPixel(target.x() + i, target.y() + j, atlas.pixel(sx + i, sy + j));
    }
    return target;
}

std::array<QColor, 10> palette(const QImage& atlas)
{
    std::array<QColor, 10> bands;
    for (int k = 0; k < 10; ++k) {
        const int x = 4 * tile + 14;
        const int y = 3 * k + 1;
        // x is 134, inside the palette tile's columns 120 to 149. Bands step 3 pixels down, so
        // band 0 is read at y 1 and band 9 at y 28.
        bands[std::size_t(k)] = atlas.rect().contains(x, y) ? QColor(atlas.pixel(x, y)).toRgb() : QColor(Qt::black);
    }
    return bands;
}

}  // namespace skinatlas
