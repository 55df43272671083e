// The skins panel with a fake window: the entry of the skin in use, the
// moving preview, and applying a skin with its messages.

#include "menufixture.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include "picturefiles.h"

namespace {

// An atlas whose every tile is one flat colour that names it.
QImage tiledAtlas(int base)
{
    // 180×240 pixels hold 6 columns by 8 rows of 30-pixel tiles. Each tile has the colour (base,
    // col*40, row*30), so the last tile, col 5 and row 7, is (base, 200, 210) and every channel
    // stays within 255.
    QImage atlas(180, 240, QImage::Format_RGB32);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col)
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x)
                    atlas.setPixel(col * 30 + x, row * 30 + y, qRgb(base, col * 40, row * 30));
    return atlas;
}

// Uses the same formula as tiledAtlas, so expected colours are computed without reading any
// picture back.
QRgb tileColour(int base, int col, int row) { return qRgb(base, col * 40, row * 30); }

void writeSkin(const QString& path, const QImage& picture)
{
    // ASSERT in a void helper returns only from the helper, and the calling test then goes on.
    ASSERT_TRUE(writePictureBmp(path, picture));
}

class Skins : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // The native skin and the skin in use both use base 0, so a red channel of 0 in the
        // preview marks the default skin.
        host.nativeskin = tiledAtlas(0);
        host.skin = host.nativeskin;
    }
    QString skinFile(const QString& name) { return host.folder + QStringLiteral("skins/") + name; }
    void openPanel()
    {
        // Item 7 and Return open the skins panel.
        highlight(7);
        press(Qt::Key_Return);
        ASSERT_TRUE(visible(MenuPanel::skinsbevel));
    }
    QImage preview() { return menus->skinpreview()->pixmap().toImage(); }
    void clickEntry(int row)
    {
        FileList* list = menus->skinsmenu1();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // The first text of the latest message pair, or an empty string when no message was sent.
    QString lastMessage() { return host.messages.empty() ? QString() : host.messages.back().first; }
};

} // namespace

TEST_F(Skins, WithNoSkinFilesTheDefaultEntryIsSelectedAndApplied)
{
    openPanel();
    EXPECT_EQ(menus->skinsmenu1()->entries(), QStringList{QStringLiteral("<default skin>")});
    EXPECT_EQ(menus->skinsmenu1()->selectedEntry(), 0);
    // The preview timer already runs as soon as the panel opens.
    EXPECT_TRUE(host.previewTimer);
    press(Qt::Key_Return);
    EXPECT_EQ(host.phase_, phase_notice);
    EXPECT_EQ(lastMessage(), QStringLiteral("The default skin has been loaded"));
    EXPECT_EQ(host.skinpath, QStringLiteral("<none>"));
    // After applying, the phase is phase_notice and the skins panel stays open.
    EXPECT_TRUE(visible(MenuPanel::skinsbevel));
}

TEST_F(Skins, TheEntryOfTheSkinInUseIsSelectedWithoutRegardToCase)
{
    writeSkin(skinFile(QStringLiteral("Winter.bmp")), tiledAtlas(100));
    writeSkin(skinFile(QStringLiteral("autumn.bmp")), tiledAtlas(200));
    // The path of the skin in use differs from the file only in case.
    host.skinpath = skinFile(QStringLiteral("WINTER.BMP"));
    openPanel();
    EXPECT_EQ(menus->skinsmenu1()->selectedText(), QStringLiteral("Winter.bmp"));
}

TEST_F(Skins, ARemovedSkinInUseSelectsNothingAndEnterAppliesTheDefault)
{
    writeSkin(skinFile(QStringLiteral("other.bmp")), tiledAtlas(100));
    host.skinpath = skinFile(QStringLiteral("winter.bmp"));
    host.skin = tiledAtlas(50);
    openPanel();
    // The skin in use has no entry, so nothing is selected (-1).
    EXPECT_EQ(menus->skinsmenu1()->selectedEntry(), -1);
    press(Qt::Key_Return);
    // With nothing selected, Return selects entry 0, the default, and applies it.
    EXPECT_EQ(menus->skinsmenu1()->selectedEntry(), 0);
    EXPECT_EQ(host.skinpath, QStringLiteral("<none>"));
    EXPECT_EQ(host.skin, host.nativeskin);
    EXPECT_EQ(lastMessage(), QStringLiteral("The default skin has been loaded"));
}

TEST_F(Skins, ApplyingASkinFileLoadsItAndADamagedOneKeepsTheSkinInUse)
{
    writeSkin(skinFile(QStringLiteral("good.bmp")), tiledAtlas(100));
    ASSERT_TRUE(writeBytesFile(skinFile(QStringLiteral("bad.bmp")), "BM not a picture"));
    openPanel();

    // The entries are the default first, then the files in name order: 0 default, 1 bad.bmp, 2
    // good.bmp.
    menus->skinsmenu1()->selectEntry(1);  // bad.bmp
    press(Qt::Key_Return);
    EXPECT_EQ(lastMessage(), QStringLiteral("The skin bad.bmp is corrupt"));
    EXPECT_EQ(host.skinpath, QStringLiteral("<none>"));
    EXPECT_EQ(host.skin, host.nativeskin);
    EXPECT_EQ(host.phase_, phase_notice);

    // The phase is reset from the notice so that the next Return applies again. With english_ at 0
    // the Russian text is checked, which is the second text of the pair.
    host.phase_ = phase_menu;
    host.english_ = 0;
    menus->skinsmenu1()->selectEntry(2);  // good.bmp
    press(Qt::Key_Return);
    EXPECT_EQ(host.messages.back().second, QStringLiteral("Скин good.bmp загружен"));
    EXPECT_EQ(host.skinpath, skinFile(QStringLiteral("good.bmp")));
    // The pixel lies in tile col 5, row 7, so it must be (100, 200, 210).
    EXPECT_EQ(host.skin.pixel(5 * 30 + 1, 7 * 30 + 1), tileColour(100, 5, 7));
}

// A picture smaller than the atlas is accepted; what lies beyond its edge is black.
TEST_F(Skins, SmallPicturesAreAcceptedAndFilledOutWithBlack)
{
    // 90×120 pixels keep only tile columns 0–2 and rows 0–3.
    writeSkin(skinFile(QStringLiteral("half.bmp")), tiledAtlas(100).copy(0, 0, 90, 120));
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(9, 8, 7));
    writeSkin(skinFile(QStringLiteral("dot.bmp")), dot);
    openPanel();
    struct Case {
        int entry;
        const char* message;
        QRgb insideColour;
    };
    // Name order puts dot.bmp at entry 1 and half.bmp at entry 2.
    const Case cases[] = {
        {2, "The skin half.bmp has been loaded", tileColour(100, 2, 3)},
        {1, "The skin dot.bmp has been loaded", qRgb(9, 8, 7)},
    };
    for (const Case& c : cases) {
        host.phase_ = phase_menu;
        menus->skinsmenu1()->selectEntry(c.entry);
        press(Qt::Key_Return);
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        ASSERT_EQ(host.skin.size(), QSize(180, 240));
        // For half.bmp the pixel (65, 95) lies inside tile col 2, row 3; for dot.bmp the point (0,
        // 0) is its single pixel.
        EXPECT_EQ(host.skin.pixel(c.entry == 2 ? 2 * 30 + 5 : 0, c.entry == 2 ? 3 * 30 + 5 : 0), c.insideColour);
        // Tile col 5, row 7 lies beyond both pictures.
        EXPECT_EQ(host.skin.pixel(5 * 30 + 5, 7 * 30 + 5), qRgb(0, 0, 0));
        // The preview of such a picture draws without reading beyond it.
        clickEntry(c.entry);
        for (int n = 0; n < 12; ++n)
            menus->skinPreviewStep(n);
        EXPECT_EQ(preview().pixel(7 * 30 + 5, 1 * 30 + 5), qRgb(0, 0, 0));  // box tile, beyond the picture
    }
}

TEST_F(Skins, ThePreviewStepsThroughTheTilesOfTheAtlas)
{
    openPanel();
    struct Cell {
        int px, py;  // preview position
        int col, row;  // atlas tile at step n = 7
    };
    const Cell cells[] = {
        {0, 0, 3, 0}, {1, 0, 3, 3}, {2, 0, 3, 4}, {3, 0, 1, 1}, {4, 0, 1, 2}, {5, 0, 1, 7}, {6, 0, 1, 6},
        {7, 0, 5, 6}, {0, 1, 4, 3}, {1, 1, 5, 3}, {2, 1, 0, 5}, {7, 1, 5, 5},
    };
    menus->skinPreviewStep(7);
    const QImage frame = preview();
    // 240×60 pixels hold 8 by 2 preview cells of 30 pixels each.
    ASSERT_EQ(frame.size(), QSize(240, 60));
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        // Pixels near two opposite corners of each cell are checked, so a tile that is shifted or
        // only partly drawn fails.
        EXPECT_EQ(frame.pixel(c.px * 30 + 3, c.py * 30 + 3), tileColour(0, c.col, c.row));
        EXPECT_EQ(frame.pixel(c.px * 30 + 27, c.py * 30 + 27), tileColour(0, c.col, c.row));
    }
}

TEST_F(Skins, ClicksAndUpDownPreviewTheSelectedEntryPageDownDoesNot)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp", "f.bmp", "g.bmp"})
        writeSkin(skinFile(QString::fromLatin1(name)), tiledAtlas(10 + name[0]));
    openPanel();
    auto previewBase = [&] {
        menus->skinPreviewStep(0);
        // Step 0, then the red channel of the first cell, which is the base of the skin being
        // previewed.
        return qRed(preview().pixel(3, 3));
    };
    EXPECT_EQ(previewBase(), 0);  // the skin in use
    clickEntry(2);                // b.bmp
    EXPECT_EQ(previewBase(), 10 + 'b');
    // A click on the list leaves the focus on the list, at item 100.
    EXPECT_EQ(menus->menu_item(), 100);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->skinsmenu1()->selectedText(), QStringLiteral("c.bmp"));
    EXPECT_EQ(previewBase(), 10 + 'c');
    press(Qt::Key_PageDown);
    EXPECT_NE(menus->skinsmenu1()->selectedText(), QStringLiteral("c.bmp"));
    // PageDown moves the selection, but the preview stays on c.bmp.
    EXPECT_EQ(previewBase(), 10 + 'c');
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    // Home selects entry 0, Down moves to 1, and Up returns to the default entry.
    press(Qt::Key_Up);  // the default entry
    EXPECT_EQ(previewBase(), 0);
    EXPECT_TRUE(host.previewTimer);
}

// A broken skin's failure shows in the preview, in the player's language,
// and stays there through the timer's steps: no box, however often the
// player steps through it. The next readable entry moves again.
TEST_F(Skins, APreviewThatCannotBeLoadedIsSaidInThePreviewOnce)
{
    writeSkin(skinFile(QStringLiteral("good.bmp")), tiledAtlas(100));
    // A file holding only "BM" cannot be read as a picture. Entries: default 0, broken.bmp 1,
    // good.bmp 2.
    ASSERT_TRUE(writeBytesFile(skinFile(QStringLiteral("broken.bmp")), "BM"));
    openPanel();
    clickEntry(2);  // good.bmp
    menus->skinPreviewStep(0);
    const QImage good = preview();
    QImage said[2];
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english);
        host.english_ = english ? 1 : 0;
        clickEntry(1);  // broken.bmp
        // Down and Up leave broken.bmp selected again, so the keyboard path shows the failure too.
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        const QImage failure = preview();
        for (int n = 0; n < 12; ++n)
            menus->skinPreviewStep(n);
        EXPECT_EQ(preview(), failure);
        EXPECT_TRUE(host.previewTimer);
        // White with the text in dark red, nothing of a tile.
        int red = 0;
        for (int y = 0; y < failure.height(); ++y)
            for (int x = 0; x < failure.width(); ++x)
                if (qRed(failure.pixel(x, y)) > qGreen(failure.pixel(x, y)) + 60)
                    ++red;
        EXPECT_GT(red, 50);
        EXPECT_EQ(failure.pixel(1, 1), qRgb(255, 255, 255));
        // The bool is used as the index: false is 0 (Russian), true is 1 (English).
        said[english] = failure;
    }
    EXPECT_NE(said[0], said[1]);  // the Russian text differs from the English
    // The failure is shown only in the preview and is not recorded as an error.
    EXPECT_TRUE(host.errors.isEmpty());
    // The atlas of good.bmp was kept; it moves again once good.bmp is chosen.
    EXPECT_EQ(qRed(menus->previewImage().pixel(3, 3)), 100);
    clickEntry(2);
    menus->skinPreviewStep(0);
    // good.bmp at step 0 again gives the same frame it gave before.
    EXPECT_EQ(preview(), good);
}
