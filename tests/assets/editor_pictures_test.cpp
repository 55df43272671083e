// The editor's tile strip and tool pictures, read back from the resources.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "assets.h"
#include "bmpheader.h"
#include "cellkind.h"

namespace {

// RGB32 makes pixel() and raw-byte comparisons independent of how each file stores its pixels.
QImage load(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

int distinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xffffff);
    return int(colours.size());
}

// The tool table: the kind each tool paints and its miniature in the strip.
struct Tool {
    cell::Kind kind;
    int col, row;
};
// Twelve tools in a 48 by 16 strip of 8-pixel squares, six per row, so entry i sits at column i %
// 6, row i / 6.
const Tool tools[] = {
    {cell::player, 0, 0}, {cell::yenemy, 1, 0}, {cell::oenemy, 2, 0}, {cell::life, 3, 0},
    {cell::box, 4, 0},    {cell::ground, 5, 0}, {cell::rwall, 0, 1},  {cell::fwall, 1, 1},
    {cell::diamond, 2, 1}, {cell::bomb, 3, 1},  {cell::stone, 4, 1},  {cell::empty, 5, 1},
};

}  // namespace

TEST(EditorPictures, StripIsA24BitBitmapOf48By16) {
    const BmpHeader h = readBmpHeader(assets::bytes(assets::editorStrip));
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.width, 48);
    EXPECT_EQ(std::abs(h.height), 16);
    EXPECT_EQ(h.bitsPerPixel, 24);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(load(assets::editorStrip).size(), QSize(48, 16));
}

TEST(EditorPictures, TwelveDistinctMiniatures) {
    const QImage strip = load(assets::editorStrip);
    std::set<QByteArray> seen;
    for (const Tool& t : tools) {
        // copy() gives a fresh 8 by 8 image, so its bytes cover just that square and two equal
        // byte arrays mean two equal miniatures.
        const QImage mini = strip.copy(t.col * 8, t.row * 8, 8, 8);
        // At least two colours, so no miniature is a flat square.
        EXPECT_GE(distinctColours(mini), 2) << cell::name(t.kind);
        const QByteArray pixels(reinterpret_cast<const char*>(mini.constBits()), int(mini.sizeInBytes()));
        // set::insert returns false in .second when the same bytes were already seen.
        EXPECT_TRUE(seen.insert(pixels).second) << cell::name(t.kind) << " repeats another miniature";
    }
}

TEST(EditorPictures, MiniaturesShowTheirKind) {
    const QImage strip = load(assets::editorStrip);
    // Counts the pixels of a tool's square that satisfy pred, reading straight from the strip at
    // the tool's offset.
    auto count = [&](const Tool& t, auto pred) {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const QRgb p = strip.pixel(t.col * 8 + x, t.row * 8 + y);
                n += pred(qRed(p), qGreen(p), qBlue(p)) ? 1 : 0;
            }
        return n;
    };
    // Each check needs only a few matching pixels of the 64, except ground, which needs 40 green
    // ones.
    auto cyan = [](int r, int g, int b) { return r < 120 && g > 150 && b > 150; };
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; };
    auto reddish = [](int r, int g, int b) { return r > 150 && g < 80 && b < 80; };
    auto pink = [](int r, int g, int b) { return r > 200 && g > 100 && b > 150; };
    auto green = [](int r, int g, int b) { return g > r + 30 && g > b + 30 && g > 100; };
    EXPECT_GE(count(tools[0], cyan), 3);      // player: cyan cap
    EXPECT_GE(count(tools[1], yellow), 3);    // yenemy: yellow cap
    EXPECT_GE(count(tools[5], green), 40);    // ground: grass
    EXPECT_GE(count(tools[6], reddish), 20);  // rwall: red bricks
    EXPECT_GE(count(tools[7], pink), 20);     // fwall: pink bricks
}

TEST(EditorPictures, ToolPicturesAreTheAtlasTiles) {
    const QImage atlas = load(assets::nativeSkin);
    struct Expect {
        cell::Kind kind;
        int col, row;
    };
    // Where each tool's full-size picture sits in the 30-pixel atlas grid, listed in the same kind
    // order as tools.
    const Expect expected[] = {
        {cell::player, 0, 0}, {cell::yenemy, 0, 3}, {cell::oenemy, 0, 4}, {cell::life, 4, 3},
        {cell::box, 5, 5},    {cell::ground, 0, 5}, {cell::rwall, 1, 5},  {cell::fwall, 2, 5},
        {cell::diamond, 0, 2}, {cell::bomb, 0, 1},  {cell::stone, 3, 5},  {cell::empty, 5, 6},
    };
    for (const Expect& e : expected) {
        const QString path = assets::toolPicture(e.kind);
        SCOPED_TRACE(path.toStdString());
        const QImage picture = load(path);
        ASSERT_EQ(picture.size(), QSize(30, 30));
        // QImage equality compares size, format and every pixel, so each tool picture must be an
        // exact copy of its atlas tile.
        EXPECT_EQ(picture, atlas.copy(e.col * 30, e.row * 30, 30, 30));
    }
}

TEST(EditorPictures, NoToolPictureBeyondTheTwelveKinds) {
    // Kinds 12 and above have no picture and give an empty path.
    EXPECT_TRUE(assets::toolPicture(12).isEmpty());
    EXPECT_TRUE(assets::toolPicture(255).isEmpty());
    EXPECT_EQ(assets::toolPicture(cell::rwall), ":/assets/editor/tools/rwall.bmp");
}
