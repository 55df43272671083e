// The game's pictures on a screen scaled by a whole factor k (the program
// runs with QT_SCALE_FACTOR=k): every logical pixel is a k x k block of the
// unscaled picture, never a blend.

#include <QRandomGenerator>
#include <QSet>

#include "fieldview.h"
#include "formfixture.h"
#include "menuscreen.h"
#include "picturewidget.h"
#include "wholeblocks.h"
#include "wholescale.h"

namespace {

int k() { return wholescale::inUse(); }

// The widget as the screen shows it, and as an unscaled screen would.
QImage shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage unscaled(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_RGB32);
    widget.render(&picture);
    return picture;
}

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

// The menu background is stretched to the window: at k it is the stretched
// picture of the logical size enlarged, whatever the ratio of the stretch.
TEST(Scale, StretchedPictureIsTheUnscaledOneEnlarged)
{
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    for (const QSize size : {QSize(64, 48), QSize(1023, 769), QSize(30, 17)}) {
        PictureWidget paper(nullptr, PictureWidget::Stretch);
        paper.resize(size);
        paper.setImage(noise(17, 13));
        const QImage plain = unscaled(paper);
        const QImage scaled = shown(paper);
        ASSERT_EQ(scaled.size(), size * k());
        EXPECT_EQ(scaled, enlarged(plain, k())) << size.width() << "x" << size.height() << " at " << k();
    }
}

// Tiles drawn into the field, in parts and whole.
TEST(Scale, FieldIsTheUnscaledOneEnlarged)
{
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    FormFixture f;
    TForm1& form = f.form();
    for (int i = 0; i < 60; ++i)
        form.drawitem(i % 6, (i / 6) % 8, i, (i * 7) % 40);
    EXPECT_EQ(shown(*form.gamefield), enlarged(unscaled(*form.gamefield), k()));
}

// The skin preview and the language flags are pixel art too: Qt would smooth
// a picture a label has to enlarge.
TEST(Scale, SkinPreviewAndFlagsAreEnlargedByWholePixels)
{
    ASSERT_GE(k(), 2) << "runs with QT_SCALE_FACTOR=2 or more";
    FormFixture f;
    TForm1& form = f.form();
    f.key(Qt::Key_Space);   // past the title
    for (int i = 0; i < 7; ++i)
        f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);
    ASSERT_TRUE(form.menus().panel(MenuPanel::skinsbevel)->isVisible());
    for (int t = 0; t < 30; ++t)
        form.Timer3Timer();
    QLabel* preview = form.menus().skinpreview();
    const QImage picture = shown(*preview);
    ASSERT_EQ(picture.size(), QSize(240, 60) * k());
    EXPECT_TRUE(inWholeBlocks(picture, k()));
    // Frame 5 after 30 ticks: the player's facing 1 first, then the diamond.
    EXPECT_EQ(picture.pixel(15 * k(), 15 * k()), form.skin.pixel(1 * 30 + 15, 15));
    EXPECT_EQ(picture.pixel((4 * 30 + 15) * k(), 15 * k()), form.skin.pixel(5 * 30 + 15, 2 * 30 + 15));

    for (const char* name : {"languageflag1", "languageflag2"}) {
        QLabel* flag = form.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(flag) << name;
        const QImage flagShown = shown(*flag);
        EXPECT_TRUE(inWholeBlocks(flagShown, k())) << name;
        QSet<QRgb> colours;
        for (int y = 0; y < flagShown.height(); ++y)
            for (int x = 0; x < flagShown.width(); ++x)
                colours.insert(flagShown.pixel(x, y));
        EXPECT_GE(colours.size(), 3) << name << " shows a flag";
    }
}

}  // namespace
