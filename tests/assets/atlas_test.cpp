// The built-in atlas, read back from the program's resources.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTransform>

#include <cmath>
#include <set>
#include <vector>

#include "assets.h"
#include "bmpheader.h"

namespace {

// Side of one square tile in pixels; the 180 by 240 atlas holds 6 columns and 8 rows of them,
// addressed as (col, row).
constexpr int T = 30;

// Loaded once on first use and kept for every test; converting to RGB32 makes pixel() return
// opaque 0xffRRGGBB values, so they compare directly with qRgb() and with each other.
const QImage& atlas() {
    static const QImage image = QImage(assets::nativeSkin).convertToFormat(QImage::Format_RGB32);
    return image;
}

QImage tile(int col, int row) { return atlas().copy(col * T, row * T, T, T); }

// Colours are counted with the alpha byte masked off, so only red, green and blue decide whether
// two pixels differ.
int distinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xffffff);
    return int(colours.size());
}

// Mean absolute difference per channel, 0..255.
double difference(const QImage& a, const QImage& b) {
    // Reads b at a's coordinates, so b must be at least as large as a. Two tiles that differ by 30
    // in red alone on every pixel give 30 / 3 = 10.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

struct Mean {
    double r = 0, g = 0, b = 0;
};
// Each sample is divided by the pixel count before it is added, so the fields end as averages: a
// 30 by 30 tile adds 1/900 of each value.
Mean mean(const QImage& image) {
    Mean m;
    const double n = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p) / n;
            m.g += qGreen(p) / n;
            m.b += qBlue(p) / n;
        }
    return m;
}

template <typename Pred>
int count(const QImage& image, Pred pred) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += pred(qRed(p), qGreen(p), qBlue(p)) ? 1 : 0;
        }
    return n;
}

}  // namespace

// The atlas path is checked before and after assets::init(), so it must resolve without that call
// and keep resolving after it.
TEST(Atlas, IsResourceFromTheStartWithoutInit) {
    EXPECT_TRUE(QFile::exists(assets::nativeSkin));
    assets::init();  // harmless when already there
    EXPECT_TRUE(QFile::exists(assets::nativeSkin));
}

// The height's sign only sets the row order, hence abs. A 180-pixel row takes 540 bytes, already a
// multiple of 4, so the pixels need exactly 180 * 3 * 240 bytes after pixelOffset.
TEST(Atlas, IsAStandard24BitBitmapOf180By240) {
    const QByteArray file = assets::bytes(assets::nativeSkin);
    const BmpHeader h = readBmpHeader(file);
    ASSERT_TRUE(h.valid);
    EXPECT_EQ(h.width, 180);
    EXPECT_EQ(std::abs(h.height), 240);
    EXPECT_EQ(h.bitsPerPixel, 24);
    EXPECT_EQ(h.compression, 0u);  // BI_RGB
    EXPECT_EQ(h.fileSize, std::uint32_t(file.size()));
    EXPECT_GE(std::uint32_t(file.size()), h.pixelOffset + 180u * 3u * 240u);
}

TEST(Atlas, QImageReadsItWhole) {
    ASSERT_FALSE(atlas().isNull());
    EXPECT_EQ(atlas().size(), QSize(180, 240));
}

// Band k fills y 3k..3k+2 across x 120..149, the tile at column 4 of row 0; the quick check reads
// (134, 3k+1), its middle row, before the whole strip is checked.
TEST(Atlas, PaletteBandsHoldTheTenInterfaceColours) {
    const QRgb expected[10] = {
        qRgb(0, 0, 255),   qRgb(0, 0, 255),     qRgb(255, 255, 255), qRgb(0, 0, 255),   qRgb(0, 255, 0),
        qRgb(0, 255, 0),   qRgb(192, 192, 192), qRgb(0, 255, 255),   qRgb(0, 255, 255), qRgb(0, 255, 255),
    };
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(atlas().pixel(134, 3 * k + 1), expected[k]) << "band " << k;
        // The whole band, across the tile, carries the colour.
        for (int y = 3 * k; y < 3 * k + 3; ++y)
            for (int x = 120; x < 150; ++x)
                ASSERT_EQ(atlas().pixel(x, y), expected[k]) << "band " << k << " at " << x << ", " << y;
    }
}

// Walks all 48 tiles: each picture needs at least 4 colours, the empty floor at (5, 6) only 2, and
// the tiles at (5, 0), (4, 4) and (5, 4) are not checked.
TEST(Atlas, EveryTileTheGameDrawsHasAPicture) {
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const bool unused = (row == 0 && col == 5) || (row == 4 && col >= 4);
            const bool plain = (row == 6 && col == 5);  // the empty floor may be nearly flat
            if (!unused) {
                EXPECT_GE(distinctColours(tile(col, row)), plain ? 2 : 4) << "tile " << col << ", " << row;
            }
        }
}

// Rows 1, 2, 6 and 7 hold six frames each; every one of the 15 pairs per row must differ by more
// than 0.2 on average.
TEST(Atlas, AnimationFramesAllDiffer) {
    for (int row : {1, 2, 6, 7})
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                EXPECT_GT(difference(tile(a, row), tile(b, row)), 0.2) << "row " << row << " frames " << a << ", " << b;
}

TEST(Atlas, SmokeFadesIntoTheEmptyTile) {
    const QImage empty = tile(5, 6);
    // Starting from a huge value means the first frame faces only the 0.5 floor; each later frame
    // must be strictly closer to the empty tile than the one before.
    double previous = 1e9;
    for (int frame = 0; frame < 5; ++frame) {
        const double d = difference(tile(frame, 6), empty);
        EXPECT_GT(d, 0.5) << "frame " << frame;
        EXPECT_LT(d, previous) << "frame " << frame;
        previous = d;
    }
}

// Rows 0, 3 and 4 hold a figure in four facings, columns 0 to 3 as down, right, up, left; any two
// must differ by more than 8.
TEST(Atlas, FourFacingsAreToldApartAndLeftMirrorsRight) {
    for (int row : {0, 3, 4}) {
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_GT(difference(tile(a, row), tile(b, row)), 8.0) << "row " << row << " facings " << a << ", " << b;
        // Facing left is facing right turned over, so a figure never looks the wrong way.
        const QImage mirroredRight = tile(1, row).transformed(QTransform().scale(-1, 1));
        // scale(-1, 1) flips the tile horizontally; an exact 0.0 demands that every pixel of the
        // left facing equals its mirrored right facing.
        EXPECT_EQ(difference(tile(3, row), mirroredRight), 0.0) << "row " << row;
    }
}

TEST(Atlas, FiguresLookTheWayTheyFace) {
    // The whites of the eyes (and teeth) are the only pure white of a figure:
    // both sides when it faces down, only the right half when it faces right,
    // only the left half when it faces left, none from behind.
    struct Whites {
        int left, right;
    };
    // Counts pure white pixels, alpha masked off, in each half: columns 0..14 go to left, 15..29
    // to right.
    auto whites = [](const QImage& t) {
        Whites w{0, 0};
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if ((t.pixel(x, y) & 0xffffff) == 0xffffff)
                    ++(x < T / 2 ? w.left : w.right);
        return w;
    };
    for (int row : {0, 3, 4}) {
        const Whites down = whites(tile(0, row)), right = whites(tile(1, row)), up = whites(tile(2, row)),
                     left = whites(tile(3, row));
        EXPECT_TRUE(down.left > 0 && down.right > 0) << "row " << row;
        EXPECT_TRUE(right.left == 0 && right.right > 0) << "row " << row;
        EXPECT_TRUE(up.left == 0 && up.right == 0) << "row " << row;
        EXPECT_TRUE(left.left > 0 && left.right == 0) << "row " << row;
    }
}

// Each figure must show at least 20 pixels of its own cap colour and fewer than 20 of either other
// colour, in every facing.
TEST(Atlas, CapColoursTellTheFiguresApart) {
    auto cyan = [](int r, int g, int b) { return r < 120 && g > 150 && b > 150; };
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; };
    auto brown = [](int r, int g, int b) { return r > 130 && r < 190 && g > 70 && g < 110 && b < 60; };
    struct Figure {
        int row;
        bool cyan, yellow, brown;
    };
    const Figure figures[] = {{0, true, false, false}, {3, false, true, false}, {4, false, false, true}};
    for (const Figure& f : figures)
        for (int facing = 0; facing < 4; ++facing) {
            const QImage t = tile(facing, f.row);
            EXPECT_EQ(count(t, cyan) >= 20, f.cyan) << "row " << f.row << " facing " << facing;
            EXPECT_EQ(count(t, yellow) >= 20, f.yellow) << "row " << f.row << " facing " << facing;
            EXPECT_EQ(count(t, brown) >= 20, f.brown) << "row " << f.row << " facing " << facing;
        }
}

TEST(Atlas, KindsHaveTheirColours) {
    // Tile (5, 6) is the empty floor, (0, 5) ground, (1, 5) rwall and (2, 5) fwall; their mean
    // colours are compared channel by channel.
    const Mean empty = mean(tile(5, 6)), ground = mean(tile(0, 5)), rwall = mean(tile(1, 5)), fwall = mean(tile(2, 5));
    EXPECT_GT(empty.g, empty.r);
    EXPECT_GT(empty.g, empty.b);
    EXPECT_LT(empty.g, 80);  // dark green
    EXPECT_GT(ground.g, ground.r + 40);
    EXPECT_GT(ground.g, empty.g + 40);  // grass is well lighter than the dug floor
    EXPECT_GT(rwall.r, rwall.g + 60);
    EXPECT_GT(fwall.r, 180);
    EXPECT_GT(fwall.b, 120);  // pink, not red
    // Red here means strong red with little green or blue; column 4 of row 5 must show at least 10
    // such pixels and column 3 none.
    auto red = [](int r, int g, int b) { return r > 150 && g < 60 && b < 60; };
    EXPECT_GE(count(tile(4, 5), red), 10);  // the crushing stone's spatter
    EXPECT_EQ(count(tile(3, 5), red), 0);
}

TEST(Atlas, RepeatedBackgroundsJoinWithoutSeams) {
    // The status bar and message tiles are drawn side by side many times:
    // their last column must lead into their first like any two neighbours.
    const std::vector<std::pair<int, int>> repeated = {{5, 3}, {0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}};
    for (auto [col, row] : repeated) {
        const QImage t = tile(col, row);
        // The largest single-channel jump between columns x0 and x1 over all 30 rows of the tile.
        auto step = [&](int x0, int x1) {
            int worst = 0;
            for (int y = 0; y < T; ++y) {
                const QRgb p = t.pixel(x0, y), q = t.pixel(x1, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
            return worst;
        };
        int inner = 0;
        for (int x = 0; x + 1 < T; ++x)
            inner = std::max(inner, step(x, x + 1));
        // The wrap-around step from the last column back to the first may exceed the largest step
        // between neighbouring inner columns by at most 1.
        EXPECT_LE(step(T - 1, 0), inner + 1) << "tile " << col << ", " << row;
    }
}
