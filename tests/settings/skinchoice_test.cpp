// A skin picture fitted to the atlas: a small picture lies on black, but the
// palette tile's interface colours come from the built-in skin wherever the
// picture does not reach them.

#include <gtest/gtest.h>

#include <QImage>

#include "skinchoice.h"

namespace {

QImage flat(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(SkinChoice, ThePaletteTileBeyondASmallPictureIsTheBuiltInOne)
{
    const QRgb builtinColour = qRgb(10, 20, 30);
    const QRgb pictureColour = qRgb(200, 100, 50);
    const QImage builtin = flat(180, 240, builtinColour);
    struct Case {
        int width, height;
        int bandsFromPicture;   // of the ten bands, read at x 134, y 3k + 1
        QRgb beyond;            // a pixel beyond the picture outside the palette tile
    };
    const Case cases[] = {
        {1, 1, 0, qRgb(0, 0, 0)},
        {90, 120, 0, qRgb(0, 0, 0)},
        {135, 10, 3, qRgb(0, 0, 0)},    // covers the first three bands only
        {150, 30, 10, qRgb(0, 0, 0)},
        {180, 240, 10, pictureColour},  // a whole atlas is kept as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QImage atlas = skinchoice::fitToAtlas(flat(c.width, c.height, pictureColour), builtin);
        ASSERT_EQ(atlas.size(), QSize(180, 240));
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(atlas.pixel(134, 3 * k + 1), k < c.bandsFromPicture ? pictureColour : builtinColour) << k;
        EXPECT_EQ(atlas.pixel(5 * 30 + 5, 7 * 30 + 5), c.beyond);
    }
}

}  // namespace
