// Every BMP among the pictures reads through our own codec as a 24-bit
// picture with exactly the pixels Qt's reader sees.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "assets.h"
#include "bmpcodec.h"
#include "cellkind.h"

namespace {

BmpResult readResource(const QString& path) {
    // The path goes through Latin-1 to reach assets::bytes as a char string; the bytes are then
    // decoded by readBmp rather than by Qt.
    const QByteArray file = assets::bytes(path.toLatin1().constData());
    return readBmp(reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size()));
}

std::vector<QString> bmpResources() {
    // Four fixed bitmaps plus one tool picture per kind, from 0 up to cell::kindCount - 1.
    std::vector<QString> paths = {assets::nativeSkin, assets::flagEnglish, assets::flagRussian, assets::editorStrip};
    for (std::uint8_t kind = 0; kind < cell::kindCount; ++kind)
        paths.push_back(assets::toolPicture(kind));
    return paths;
}

}  // namespace

TEST(AssetsThroughCodec, EveryBitmapReadsAs24BitWithQtsPixels) {
    for (const QString& path : bmpResources()) {
        SCOPED_TRACE(path.toStdString());
        const BmpResult result = readResource(path);
        ASSERT_TRUE(result.bitmap) << result.error;
        const Bitmap& ours = *result.bitmap;
        EXPECT_EQ(ours.format().bitsPerPixel, 24);
        // Qt's reading, converted to RGB32, is the reference: ours must match its size and, after
        // packing with qRgb, each pixel.
        const QImage qt = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(ours.width(), qt.width());
        ASSERT_EQ(ours.height(), qt.height());
        // ASSERT stops at the first wrong pixel instead of reporting thousands.
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                const Rgb c = ours.pixel(x, y);
                ASSERT_EQ(qRgb(c.r, c.g, c.b), qt.pixel(x, y)) << "at " << x << ", " << y;
            }
    }
}

TEST(AssetsThroughCodec, AtlasPaletteBands) {
    const BmpResult result = readResource(assets::nativeSkin);
    ASSERT_TRUE(result.bitmap) << result.error;
    // The same ten band colours the Qt-based atlas test expects, read here at (134, 3k+1) through
    // our codec.
    const Rgb expected[10] = {{0, 0, 255},   {0, 0, 255},     {255, 255, 255}, {0, 0, 255},   {0, 255, 0},
                              {0, 255, 0},   {192, 192, 192}, {0, 255, 255},   {0, 255, 255}, {0, 255, 255}};
    EXPECT_EQ(result.bitmap->width(), 180);
    EXPECT_EQ(result.bitmap->height(), 240);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(result.bitmap->pixel(134, 3 * k + 1), expected[k]) << "band " << k;
}
