/*
 * Checks the status bar and message panel that FormFixture builds in the real window, with no skin
 * loaded. It covers their layout on a wide screen, the background tiled across the full width, the
 * fonts, the text and panel colours taken from the skin's palette, and the icons copied from skin
 * tiles. Each test makes its own fixture, so a change to form.skin in one test does not reach
 * another.
 */
#include "formfixture.h"
#include "skinatlas.h"

namespace {

TEST(StatusBar, KeepsItsDistancesOnA1920WideScreen)
{
    FormFixture f(1920, 1080);
    StatusBarView* bar = f.form().TopPanel;
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1920, 30));
    // The level label fills the middle: 168 + 1594 ends at 1762, which leaves room before the
    // right-hand group that starts with BombImage at 1785.
    EXPECT_EQ(bar->levellabel->geometry(), QRect(168, 8, 1594, 13));
    EXPECT_EQ(bar->PlayerImage->geometry(), QRect(20, 5, 60, 20));
    EXPECT_EQ(bar->PlayerLabel->geometry(), QRect(40, 9, 20, 13));
    EXPECT_EQ(bar->BombLabel->geometry(), QRect(80, 9, 20, 13));
    // The right group is anchored to the screen edge: 1785 + 100 ends at 1885, and OliveLabel at
    // 1885 + 20 ends 15 pixels short of 1920.
    EXPECT_EQ(bar->BombImage->geometry(), QRect(1785, 5, 100, 20));
    EXPECT_EQ(bar->DiamondLabel->geometry(), QRect(1805, 9, 20, 13));
    EXPECT_EQ(bar->YellowLabel->geometry(), QRect(1845, 9, 20, 13));
    EXPECT_EQ(bar->OliveLabel->geometry(), QRect(1885, 9, 20, 13));
}

TEST(StatusBar, BackgroundCoversTheWholeWidth)
{
    for (int w : {1024, 1366, 1920}) {
        FormFixture f(w, 768);
        const QImage& back = f.form().TopPanel->topimage->image();
        ASSERT_EQ(back.width(), w);
        const QImage& skin = f.form().skin;
        // Columns 0 and 29 are the first tile's edges, and w - 31 and w - 1 are near the right
        // end. Each pixel repeats tile (5, 3) with period 30, so for w = 1366 and x = 1335 it
        // reads skin column 150 + 15 = 165.
        for (int x : {0, 29, w - 31, w - 1})
            EXPECT_EQ(back.pixel(x, 17), skin.pixel(5 * 30 + x % 30, 3 * 30 + 17)) << w << " x " << x;
    }
}

TEST(StatusBar, FontsAreDejaVuSansBold)
{
    FormFixture f;
    TForm1& form = f.form();
    for (QLabel* l : {form.TopPanel->levellabel, form.TopPanel->PlayerLabel, form.TopPanel->OliveLabel}) {
        EXPECT_EQ(l->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(l->font().pixelSize(), 11);
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_EQ(form.MessagePanel->messageLabel->font().pixelSize(), 16);
    EXPECT_TRUE(form.MessagePanel->messageLabel->font().bold());
}

// The ten palette bands of the built-in atlas, and a skin whose palette is red.
TEST(StatusBar, ColoursComeFromTheSkinPalette)
{
    FormFixture f;
    TForm1& form = f.form();
    StatusBarView* bar = form.TopPanel;
    EXPECT_EQ(form.MessagePanel->panelColour(), QColor(0, 0, 255));
    EXPECT_EQ(textColour(form.MessagePanel->messageLabel), QColor(0, 0, 255));
    EXPECT_EQ(form.MessagePanel->gaugeBackColour(), QColor(255, 255, 255));
    EXPECT_EQ(form.MessagePanel->gaugeBarColour(), QColor(0, 0, 255));
    EXPECT_EQ(textColour(bar->PlayerLabel), QColor(0, 255, 0));
    EXPECT_EQ(textColour(bar->BombLabel), QColor(0, 255, 0));
    EXPECT_EQ(textColour(bar->levellabel), QColor(192, 192, 192));
    for (QLabel* l : {bar->DiamondLabel, bar->YellowLabel, bar->OliveLabel})
        EXPECT_EQ(textColour(l), QColor(0, 255, 255));

    // Painting column 134 red over rows 0 to 29 turns the panel and every label red, so all these
    // bands are read from that column of the top tile row.
    for (int y = 0; y < 30; ++y)
        form.skin.setPixel(134, y, qRgb(255, 0, 0));
    // Editing form.skin alone changes nothing on screen; drawtoppanel has to run to read the
    // palette again.
    form.drawtoppanel();
    const QColor red(255, 0, 0);
    EXPECT_EQ(form.MessagePanel->panelColour(), red);
    EXPECT_EQ(textColour(form.MessagePanel->messageLabel), red);
    for (QLabel* l : {bar->levellabel, bar->PlayerLabel, bar->BombLabel, bar->DiamondLabel, bar->YellowLabel,
                      bar->OliveLabel})
        EXPECT_EQ(textColour(l), red);
}

TEST(StatusBar, IconsAreShrunkTilesOnTransparentBlack)
{
    FormFixture f;
    TForm1& form = f.form();
    const QImage& player = form.TopPanel->PlayerImage->image();
    const QImage& others = form.TopPanel->BombImage->image();
    EXPECT_EQ(player.size(), QSize(60, 20));
    EXPECT_EQ(others.size(), QSize(100, 20));
    // Row 0 and the gaps stay black; the icons sit at 1, 40 (and 80).
    EXPECT_EQ(QColor(player.pixel(10, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(player.pixel(30, 10)), QColor(Qt::black));
    // Each icon starts one pixel in from its slot, so icon pixel (1, 1) equals the tile's top-left
    // pixel: tiles (0, 0) and (0, 1) for the player, and (0, 2) and (0, 4) for the others.
    EXPECT_EQ(QColor(player.pixel(1, 1)), QColor(form.skin.pixel(0, 0)));
    EXPECT_EQ(QColor(player.pixel(40, 1)), QColor(form.skin.pixel(0, 30)));
    EXPECT_EQ(QColor(others.pixel(1, 1)), QColor(form.skin.pixel(0, 60)));
    EXPECT_EQ(QColor(others.pixel(80, 1)), QColor(form.skin.pixel(0, 120)));
}

}  // namespace
