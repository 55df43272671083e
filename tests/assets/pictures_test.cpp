// The menu and title pictures and the flags, read back from the resources.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <cmath>

#include "assets.h"
#include "bmpheader.h"

namespace {

// Every channel below 24 counts as black.
bool nearBlack(QRgb p) { return qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24; }

bool near(QRgb p, QRgb q, int tolerance) {
    return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(q)) <= tolerance;
}

}  // namespace

TEST(Pictures, SizesAndFormats) {
    struct Case {
        const char* path;
        const char* format;
        QSize size;
        // When set, the picture may be larger than size on either side; otherwise it must match
        // exactly.
        bool atLeast;
    };
    const Case cases[] = {
        {assets::paper, "jpeg", {1024, 768}, true},
        {assets::titleName, "jpeg", {344, 80}, false},
        {assets::titlePresents, "jpeg", {344, 30}, false},
        {assets::flagEnglish, "bmp", {29, 15}, false},
        {assets::flagRussian, "bmp", {29, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The format check comes before read(), which must then succeed; its error text is shown
        // when it does not.
        QImageReader reader(c.path);
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
        if (c.atLeast) {
            EXPECT_GE(image.width(), c.size.width());
            EXPECT_GE(image.height(), c.size.height());
        } else {
            EXPECT_EQ(image.size(), c.size);
        }
    }
}

// Every pixel of the outer frame, the top and bottom rows and the left and right columns, must be
// near black.
TEST(Pictures, TitlePicturesStandOnBlack) {
    for (const char* path : {assets::titleName, assets::titlePresents}) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        const int w = image.width(), h = image.height();
        for (int x = 0; x < w; ++x) {
            EXPECT_TRUE(nearBlack(image.pixel(x, 0))) << path << " top, x " << x;
            EXPECT_TRUE(nearBlack(image.pixel(x, h - 1))) << path << " bottom, x " << x;
        }
        for (int y = 0; y < h; ++y) {
            EXPECT_TRUE(nearBlack(image.pixel(0, y))) << path << " left, y " << y;
            EXPECT_TRUE(nearBlack(image.pixel(w - 1, y))) << path << " right, y " << y;
        }
        // And there is something on it.
        int lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                lit += nearBlack(image.pixel(x, y)) ? 0 : 1;
        // More than one pixel in 20 must be lit; for the 344 by 80 title that is over 1376 of
        // 27520.
        EXPECT_GT(lit, w * h / 20) << path;
    }
}

TEST(Pictures, FlagsAre24BitBitmaps) {
    // Both flags must be uncompressed 24-bit files, judged from their raw headers rather than
    // through Qt.
    for (const char* path : {assets::flagEnglish, assets::flagRussian}) {
        const BmpHeader h = readBmpHeader(assets::bytes(path));
        ASSERT_TRUE(h.valid) << path;
        EXPECT_EQ(h.bitsPerPixel, 24) << path;
        EXPECT_EQ(h.compression, 0u) << path;
    }
}

// Rows 2, 7 and 12 are the middles of three 5-pixel stripes in the 15-pixel-high flag, each
// checked across all 29 columns.
TEST(Pictures, RussianFlagIsWhiteBlueRed) {
    const QImage flag = QImage(assets::flagRussian).convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < 29; ++x) {
        EXPECT_TRUE(near(flag.pixel(x, 2), qRgb(255, 255, 255), 10));
        EXPECT_TRUE(near(flag.pixel(x, 7), qRgb(0, 57, 166), 30));
        EXPECT_TRUE(near(flag.pixel(x, 12), qRgb(213, 43, 30), 30));
    }
}

TEST(Pictures, EnglishFlagHasARedCrossOnBlue) {
    const QImage flag = QImage(assets::flagEnglish).convertToFormat(QImage::Format_RGB32);
    // Both colour tests are ranges, so shades near the expected red and blue pass.
    auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 90; };
    auto blue = [](QRgb p) { return qBlue(p) > 70 && qRed(p) < 40 && qGreen(p) < 60; };
    EXPECT_TRUE(red(flag.pixel(14, 7)));   // centre of the cross
    EXPECT_TRUE(red(flag.pixel(14, 1)));   // upright arm
    EXPECT_TRUE(red(flag.pixel(2, 7)));    // crossbar
    EXPECT_TRUE(blue(flag.pixel(8, 1)));   // blue fields between the diagonals
    EXPECT_TRUE(blue(flag.pixel(1, 4)));
}
