/*
 * Builds the README pictures from a finished atlas and the menu images: an enlarged, labelled grid
 * of every tile, a sample level, and the menu pictures laid side by side. sampleLevel splits
 * sampleField into tokens and maps each token to an atlas cell with tileOf, then draws that cell
 * through source(). It puts statusBar above the field and messagePanel below it. Both of those
 * read their text colours from the palette tile through band(). Each picture is painted onto a
 * fresh RGB888 image, which is returned.
 */
#include "previews.h"

#include <QFont>
#include <QPainter>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "skin.h"

namespace previews {
namespace {

constexpr int tile = tiles::size;

// The atlas rectangle of cell (col, row). For example, (5, 3) with 30-pixel tiles is QRect(150,
// 90, 30, 30).
QRect source(int col, int row) { return QRect(col * tile, row * tile, tile, tile); }

QFont uiFont(int pixels, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The sample field, one token per cell: # rwall, % fwall, . ground, _ empty,
// pv p> p^ p< the player facing down/right/up/left (y.. and o.. the enemies),
// b0..b5 bomb frames, d0..d5 diamond frames, m0..m4 smoke, s stone,
// S crushing stone, x box, + life.
const char* const sampleField[] = {
    "#  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #",
    "#  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  #",
    "#  .  pv p> p^ p< _  yv y> y^ y< _  ov o> o^ o< .  #",
    "#  .  _  _  _  _  _  _  _  _  _  _  _  _  _  _  .  #",
    "#  .  b0 b1 b2 b3 b4 b5 _  d0 d1 d2 d3 d4 d5 _  .  #",
    "#  .  _  _  _  .  .  _  _  _  _  .  .  _  _  _  .  #",
    "#  .  s  S  _  x  +  _  %  %  _  m0 m1 m2 m3 m4 .  #",
    "#  .  s  s  _  .  .  _  %  %  _  _  .  .  .  .  .  #",
    "#  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  #",
    "#  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #  #",
};

// Whole tokens listed in fixed win first. Otherwise the first character picks the row and the
// second picks the column: a facing for figures, a digit for frames. For example, "y<" gives (3,
// 3) and "b4" gives (4, 1). Tokens with any other first character fall back to (5, 6), the empty
// floor.
QPoint tileOf(const std::string& t) {
    static const std::map<char, int> facing = {{'v', 0}, {'>', 1}, {'^', 2}, {'<', 3}};
    static const std::map<std::string, QPoint> fixed = {
        {"#", {1, 5}}, {"%", {2, 5}}, {".", {0, 5}}, {"_", {5, 6}}, {"s", {3, 5}},
        {"S", {4, 5}}, {"x", {5, 5}}, {"+", {4, 3}}};
    if (auto it = fixed.find(t); it != fixed.end())
        return it->second;
    // The second character as a number, or 0 for a one-character token; facing.at then throws
    // std::out_of_range for a figure token without a listed facing.
    const int n = t.size() > 1 ? t[1] : 0;
    switch (t[0]) {
    case 'p': return {facing.at(char(n)), 0};
    case 'y': return {facing.at(char(n)), 3};
    case 'o': return {facing.at(char(n)), 4};
    case 'b': return {n - '0', 1};
    case 'd': return {n - '0', 2};
    case 'm': return {n - '0', 6};
    }
    return {5, 6};
}

// The palette tile sits in column 4 of row 0, so x = 134 lies inside it. Band k covers rows 3k to
// 3k+2, and 3k+1 is its middle row; for example, k = 6 reads y = 19.
QColor band(const QImage& atlas, int k) { return atlas.pixelColor(134, 3 * k + 1); }

// The status bar as the game draws it: the background tile repeated, the
// five icons scaled to 20 x 19 with their black pixels left out, and the
// counters in the palette's colours.
void statusBar(QPainter& p, const QImage& atlas, int width) {
    // The background tile repeats across the whole width; the last copy is clipped at the image
    // edge when the width is not a multiple of 30.
    for (int x = 0; x < width; x += tile)
        p.drawImage(QPoint(x, 0), atlas, source(5, 3));
    // Two icons sit at the left and three are anchored 135 pixels from the right edge, so the
    // right group follows the image width.
    const int lefts[] = {1 + 20, 40 + 20, width - 135 + 1, width - 135 + 40, width - 135 + 80};
    for (int i = 0; i < 5; ++i) {
        // Column 0 of rows 0 to 4 holds player down, bomb 0, diamond 0, yenemy down and oenemy
        // down, in that order.
        QImage icon = atlas.copy(source(0, i)).scaled(20, 19, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // ARGB32 is needed so that setting a pixel to 0 makes it fully transparent instead of
        // black.
        icon = icon.convertToFormat(QImage::Format_ARGB32);
        // Only pixels whose RGB is exactly black are cleared; the alpha of the scaled pixel is
        // ignored in the test.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if ((icon.pixel(x, y) & 0xffffff) == 0)
                    icon.setPixel(x, y, 0);
        p.drawImage(lefts[i], 5 + 1, icon);
    }
    p.setFont(uiFont(11, true));
    // Draws one counter centred in a 20 x 13 box, in the colour of palette band k.
    auto number = [&](int left, int k, const QString& text) {
        p.setPen(band(atlas, k));
        p.drawText(QRect(left, 9, 20, 13), Qt::AlignCenter, text);
    };
    number(40, 4, "3");
    number(80, 5, "5");
    // width - 115 is width - 135 + 20, which places each right-hand counter just after its icon.
    number(width - 115, 7, "6");
    number(width - 75, 8, "4");
    number(width - 35, 9, "4");
    p.setPen(band(atlas, 6));
    // The level name fills the gap between the two groups, from x = 168 to width - 158.
    p.drawText(QRect(168, 8, width - 326, 13), Qt::AlignCenter, "Level 1");
}

// 14 message tiles span 420 pixels, which leaves a 3-pixel border of band 0 on each side of the
// 426 x 36 panel. The text uses band 1.
void messagePanel(QPainter& p, const QImage& atlas, QPoint at, int frame) {
    p.fillRect(QRect(at, QSize(426, 36)), band(atlas, 0));
    for (int i = 0; i < 14; ++i)
        p.drawImage(at + QPoint(3 + i * tile, 3), atlas, source(frame, 7));
    p.setFont(uiFont(16, true));
    p.setPen(band(atlas, 1));
    p.drawText(QRect(at + QPoint(3, 3), QSize(420, 30)), Qt::AlignCenter, "Level passed! Press Enter");
}

}  // namespace

// Each cell is tile * scale pixels square, with a 30-pixel caption below holding the coordinates
// and then skin::label. With scale 3 the output is 596 x 1032.
QImage atlasEnlarged(const QImage& atlas, int scale) {
    const int cell = tile * scale, gap = 8, caption = 30;
    const int cols = skin::columns, rows = skin::rows;
    QImage out(gap + cols * (cell + gap), gap + rows * (cell + caption + gap), QImage::Format_RGB888);
    out.fill(QColor(0x26, 0x26, 0x2a));
    QPainter p(&out);
    p.setFont(uiFont(11, false));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QPoint at(gap + c * (cell + gap), gap + r * (cell + caption + gap));
            // No SmoothPixmapTransform hint is set on this painter, so the scaled tile is drawn as
            // blocks of pixels.
            p.drawImage(QRect(at, QSize(cell, cell)), atlas, source(c, r));
            p.setPen(QColor(0xe8, 0xe8, 0xe8));
            p.drawText(QRect(at.x(), at.y() + cell + 1, cell, 14), Qt::AlignHCenter | Qt::AlignTop,
                       QString("(%1, %2)").arg(c).arg(r));
            p.drawText(QRect(at.x(), at.y() + cell + 15, cell, 14), Qt::AlignHCenter | Qt::AlignTop,
                       skin::label(c, r));
        }
    return out;
}

// For the shown field this gives 18 x 10 tokens. That makes the field 540 x 300, with its top at
// 36 and the panel top at 344, in a 386-pixel-high image.
QImage sampleLevel(const QImage& atlas) {
    std::vector<std::vector<std::string>> field;
    for (const char* line : sampleField) {
        std::istringstream in(line);
        std::vector<std::string> row;
        for (std::string t; in >> t;)
            row.push_back(t);
        field.push_back(row);
    }
    // The width comes from the first row only, so every row of sampleField must hold the same
    // number of tokens.
    const int width = int(field.front().size()) * tile, height = int(field.size()) * tile;
    const int fieldTop = tile + 6, panelTop = fieldTop + height + 8;
    QImage out(width, panelTop + 36 + 6, QImage::Format_RGB888);
    out.fill(Qt::black);
    QPainter p(&out);
    statusBar(p, atlas, width);
    for (std::size_t y = 0; y < field.size(); ++y)
        for (std::size_t x = 0; x < field[y].size(); ++x) {
            const QPoint t = tileOf(field[y][x]);
            p.drawImage(QPoint(int(x) * tile, fieldTop + int(y) * tile), atlas, source(t.x(), t.y()));
        }
    // The panel is centred horizontally: (540 - 426) / 2 = 57. It always uses message frame 0.
    messagePanel(p, atlas, QPoint((width - 426) / 2, panelTop), 0);
    return out;
}

// The paper is shrunk to 512 pixels wide, keeping its aspect: 1600 x 1000 becomes 512 x 320. The
// title panel goes below it, and the flags are enlarged beside the panel. With the documented
// sizes the image is 532 x 470.
QImage menuPictures(const QImage& paper, const QImage& titleName, const QImage& titlePresents,
                    const QImage& flagEnglish, const QImage& flagRussian) {
    const int gap = 10, paperW = 512, paperH = paperW * paper.height() / paper.width();
    const int flagScale = 3, bottom = gap + paperH + gap;
    QImage out(gap + paperW + gap, bottom + titleName.height() + titlePresents.height() + 2 * gap,
               QImage::Format_RGB888);
    out.fill(QColor(0x26, 0x26, 0x2a));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(gap, gap, paperW, paperH), paper);
    const QRect panel(gap, bottom, titleName.width() + 2 * gap, titleName.height() + titlePresents.height() + gap);
    p.fillRect(panel, Qt::black);
    p.drawImage(panel.left() + gap, bottom + gap / 2, titleName);
    p.drawImage(panel.left() + gap, bottom + gap / 2 + titleName.height(), titlePresents);
    // Smoothing is switched off only after the paper is drawn, so the three-times flags keep hard
    // pixel edges.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QSize flag(flagEnglish.width() * flagScale, flagEnglish.height() * flagScale);
    // The English flag's size is used for both flags, so the Russian flag is stretched to it if
    // the sizes differ. Flags start 2 * gap to the right of the panel, at x = 393 for a 344-wide
    // title.
    p.drawImage(QRect(QPoint(panel.right() + 2 * gap, bottom + gap), flag), flagEnglish);
    p.drawImage(QRect(QPoint(panel.right() + 2 * gap, bottom + 2 * gap + flag.height()), flag), flagRussian);
    return out;
}

}  // namespace previews
