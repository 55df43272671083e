/*
 * Tests loadSkinFile on files written into a temporary folder: bitmaps of many sizes and names, a
 * palette bitmap, and a set of files and paths that must fail. A loaded SkinFile holds an RGB32
 * picture and an empty error; a failed one holds a null picture and a non-empty error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bmpcodec.h"
#include "skinfile.h"

namespace {

// A picture whose every pixel tells its position, so a wrong row order or
// channel order shows.
Bitmap patterned(int width, int height, int bitsPerPixel = 24)
{
    // Each channel is cast to 8 bits, so coordinates of 256 or more would wrap; the pixel check
    // masks with 0xff to match.
    PixelFormat format;
    format.bitsPerPixel = bitsPerPixel;
    Bitmap picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, Rgb{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)});
    return picture;
}

class SkinFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void save(const Bitmap& picture, const QString& name)
    {
        // QFile::encodeName gives the file-system bytes of the name, so the Cyrillic name reaches
        // writeBmpFile's std::string path intact.
        ASSERT_TRUE(writeBmpFile(picture, QFile::encodeName(path(name)).toStdString()));
    }
    void saveBytes(const QByteArray& bytes, const QString& name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

}  // namespace

// A picture of any size is read pixel for pixel; of one larger than the
// atlas only the atlas's part (180 x 240 from the top left) is kept, as no
// tile is ever cut beyond it.
TEST_F(SkinFileTest, ReadsABitmapOfAnySizePixelForPixel)
{
    struct Case { const char* name; int width; int height; int keptWidth; int keptHeight; };
    // The extensions are spelt in three cases and one name is Cyrillic; the wide and large
    // pictures are cut to 180 columns and at most 240 rows.
    const Case cases[] = {{"winter.bmp", 180, 240, 180, 240}, {"tiny.BMP", 1, 1, 1, 1}, {"wide.Bmp", 250, 30, 180, 30},
                          {"зима.bmp", 7, 3, 7, 3}, {"large.bmp", 400, 300, 180, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save(patterned(c.width, c.height), QString::fromUtf8(c.name));
        const SkinFile skin = loadSkinFile(path(QString::fromUtf8(c.name)));
        ASSERT_TRUE(skin.loaded()) << skin.error.toStdString();
        EXPECT_TRUE(skin.error.isEmpty());
        EXPECT_EQ(skin.picture.size(), QSize(c.keptWidth, c.keptHeight));
        EXPECT_EQ(skin.picture.format(), QImage::Format_RGB32);
        for (int y = 0; y < c.keptHeight; ++y)
            for (int x = 0; x < c.keptWidth; ++x)
                ASSERT_EQ(skin.picture.pixel(x, y), qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff)) << x << "," << y;
    }
}

TEST_F(SkinFileTest, PaletteBitmapsReadAsTheirColours)
{
    PixelFormat format;
    format.bitsPerPixel = 4;
    format.palette = standardPalette();
    Bitmap picture(2, 1, format);
    picture.setPixel(0, 0, Rgb{255, 0, 0});
    // Both colours come back exactly, so the four-bit indices are mapped through the palette when
    // the file is loaded.
    picture.setPixel(1, 0, Rgb{0, 0, 128});
    save(picture, QStringLiteral("four.bmp"));
    const SkinFile skin = loadSkinFile(path(QStringLiteral("four.bmp")));
    ASSERT_TRUE(skin.loaded());
    EXPECT_EQ(skin.picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(skin.picture.pixel(1, 0), qRgb(0, 0, 128));
}

TEST_F(SkinFileTest, FailuresGiveNoPictureAndAReason)
{
    save(patterned(4, 4), QStringLiteral("skin.png"));          // a bitmap under another extension
    save(patterned(4, 4), QStringLiteral("noextension"));
    // Starts like a bitmap but has no valid header behind its first two bytes.
    saveBytes(QByteArray("BM this is no picture"), QStringLiteral("bad.bmp"));
    saveBytes(QByteArray(), QStringLiteral("empty.bmp"));
    const std::vector<std::uint8_t> whole = writeBmp(patterned(30, 30));
    // The last 100 bytes of a valid 30 x 30 bitmap are cut off.
    const QByteArray truncated(reinterpret_cast<const char*>(whole.data()), qsizetype(whole.size()) - 100);
    saveBytes(truncated, QStringLiteral("truncated.bmp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp")));

    for (const char* name : {"missing.bmp", "skin.png", "noextension", "bad.bmp", "empty.bmp", "truncated.bmp",
                             "folder.bmp", "<none>", ""}) {
        SCOPED_TRACE(name);
        const SkinFile skin = loadSkinFile(*name ? path(QString::fromLatin1(name)) : QString());
        EXPECT_FALSE(skin.loaded());
        EXPECT_TRUE(skin.picture.isNull());
        EXPECT_FALSE(skin.error.isEmpty());
    }
}
