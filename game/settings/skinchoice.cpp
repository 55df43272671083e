/*
 * Prepares skin pictures for the game and its preview. fitToAtlas pads a picture that is too small
 * onto black, at least atlas size, with the built-in palette tile underneath. entryOfSkinInUse
 * finds the list row of the current skin. drawPreviewFrame copies tiles for frame n, and
 * drawPreviewFailure draws an error text instead.
 */
#include "skinchoice.h"

#include <QPainter>

namespace skinchoice {

QImage fitToAtlas(const QImage& picture, const QImage& builtin)
{
    // Padding is needed if either side is short; a 200 x 100 picture becomes 200 x 240.
    if (picture.width() >= atlasWidth && picture.height() >= atlasHeight)
        return picture;
    QImage atlas(std::max(picture.width(), atlasWidth), std::max(picture.height(), atlasHeight),
                 QImage::Format_RGB32);
    atlas.fill(Qt::black);
    QPainter p(&atlas);
    // The built-in palette tile (x 120 to 150, row 0) is drawn before the picture, so the picture
    // covers it wherever it reaches.
    const QRect paletteTile(4 * tile, 0, tile, tile);
    p.drawImage(paletteTile.topLeft(), builtin, paletteTile);
    p.drawImage(0, 0, picture);
    return atlas;
}

int entryOfSkinInUse(const QStringList& entries, const QString& skinpath)
{
    if (skinpath == QStringLiteral("<none>"))
        return 0;
    // With no '/', lastIndexOf gives -1 and the +1 keeps the whole string.
    const QString name = skinpath.mid(skinpath.lastIndexOf(QLatin1Char('/')) + 1);
    // Starts at 1 because entry 0 is the default skin.
    for (int i = 1; i < entries.size(); ++i)
        if (entries[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {
// Tile (col, row) of the atlas onto preview position (px, py); the part of
// the tile beyond the atlas is left as it is.
void copyTile(QPainter& p, const QImage& atlas, int col, int row, int px, int py)
{
    // Clipped to the atlas; with a 100-wide atlas, column 3 (x 90 to 120) keeps only x 90 to 100.
    const QRect source = QRect(col * tile, row * tile, tile, tile).intersected(atlas.rect());
    if (source.isEmpty())
        return;
    // The offset puts the clipped part where it lies within the full tile.
    p.drawImage(QPoint(px * tile + source.x() - col * tile, py * tile + source.y() - row * tile), atlas, source);
}
}  // namespace

void drawPreviewFrame(const QImage& atlas, int n, QImage& preview)
{
    QPainter p(&preview);
    // Over 12 frames the four facings run three times and the six frames twice; n = 7 gives facing
    // 3, frame 1.
    const int facing = n % 4;
    const int frame = n % 6;
    const int moving[][2] = {
        {facing, 0}, {facing, 3}, {facing, 4}, {frame, 1}, {frame, 2}, {frame, 7}, {frame, 6}, {5, 6},
    };
    for (int i = 0; i < 8; ++i)
        copyTile(p, atlas, moving[i][0], moving[i][1], i, 0);
    copyTile(p, atlas, 4, 3, 0, 1);
    copyTile(p, atlas, 5, 3, 1, 1);
    for (int i = 0; i < 6; ++i)
        copyTile(p, atlas, i, 5, 2 + i, 1);
}

void drawPreviewFailure(const QString& text, QImage& preview)
{
    preview.fill(Qt::white);
    QPainter p(&preview);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(160, 0, 0));
    // The text is inset 6 px at the sides and 4 px at the top and bottom.
    p.drawText(preview.rect().adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace skinchoice
