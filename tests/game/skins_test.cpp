// The skins panel in the real window: applying a skin redraws the status bar,
// Timer3 moves the preview, Left stops it, and a preview that cannot be
// loaded is reported in a message box.

#include <QFile>
#include <QLabel>
#include <QMessageBox>

#include "picturefiles.h"
#include "filelist.h"
#include "formfixture.h"
#include "skinatlas.h"
#include "statusbar.h"

namespace {

// The built-in atlas with every colour inverted: a skin that looks different everywhere.
QImage invertedSkin(const QImage& native)
{
    QImage skin = native.convertToFormat(QImage::Format_RGB32);
    skin.invertPixels();
    return skin;
}

void writeSkin(const QString& path, const QImage& picture)
{
    ASSERT_TRUE(writePictureBmp(path, picture));
}

class WindowSkins : public ::testing::Test {
protected:
    WindowSkins()
    {
        f.key(Qt::Key_Space);   // skips the title
    }
    TForm1& form() { return f.form(); }
    QString skinFile(const QString& name) { return f.folder() + QStringLiteral("skins/") + name; }
    void openSkins()
    {
        for (int i = 0; i < 7; ++i)
            f.key(Qt::Key_Down);
        ASSERT_EQ(form().menus().menu_item(), 7);
        f.key(Qt::Key_Return);
        ASSERT_TRUE(form().menus().panel(MenuPanel::skinsbevel)->isVisible());
    }
    FileList* list() { return form().menus().skinsmenu1(); }

    FormFixture f;
};

TEST_F(WindowSkins, ApplyingASkinRedrawsTheStatusBarAndLastsIntoTheGame)
{
    const QImage inverted = invertedSkin(form().nativeskin);
    writeSkin(skinFile(QStringLiteral("contrast.bmp")), inverted);
    const QImage barBefore = form().TopPanel->topimage->image();
    openSkins();
    list()->selectEntry(1);
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().world.phase, phase_notice);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("The skin contrast.bmp has been loaded"));
    EXPECT_EQ(form().skinpath, skinFile(QStringLiteral("contrast.bmp")));
    EXPECT_EQ(form().skin, inverted);
    const QImage barAfter = form().TopPanel->topimage->image();
    EXPECT_NE(barAfter, barBefore);
    EXPECT_EQ(barAfter.pixel(40, 17), inverted.pixel(5 * 30 + 10, 3 * 30 + 17));
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().world.phase, phase_menu);
    EXPECT_TRUE(form().menus().panel(MenuPanel::skinsbevel)->isVisible());

    // Back to the main menu and into a game: the field is drawn with the new skin.
    f.key(Qt::Key_Left);
    f.setBuiltinLevel(1, levelFromRows({"", "", "..@.*"}));
    for (int i = 0; i < 7; ++i)
        f.key(Qt::Key_Up);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Return);
    ASSERT_EQ(form().world.phase, phase_play);
    EXPECT_EQ(form().gamefield->picture().pixel(2 * 30 + 15, 2 * 30 + 15), inverted.pixel(15, 15));
}

TEST_F(WindowSkins, Timer3MovesThePreviewAndLeftStopsIt)
{
    openSkins();
    EXPECT_TRUE(form().Timer3.isActive());
    for (int t = 0; t < 30; ++t) {
        form().Timer3Timer();
        EXPECT_GE(form().anim_step, 1);
        EXPECT_LE(form().anim_step, 12);
    }
    // After 30 ticks from 0 the preview shows frame 5: the player's facing 1.
    const QImage shown = form().menus().skinpreview()->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(240, 60));
    EXPECT_EQ(shown.pixel(15, 15), form().skin.pixel(1 * 30 + 15, 15));
    EXPECT_EQ(shown.pixel(4 * 30 + 15, 15), form().skin.pixel(5 * 30 + 15, 2 * 30 + 15));
    f.key(Qt::Key_Left);
    EXPECT_FALSE(form().Timer3.isActive());
    EXPECT_EQ(form().anim_step, 0);
}

// In the real window a broken skin's preview opens no box, however often it
// is stepped over: its failure stands in the preview while the timer ticks.
TEST_F(WindowSkins, APreviewThatCannotBeLoadedIsSaidInThePreviewWithoutABox)
{
    ASSERT_TRUE(writeBytesFile(skinFile(QStringLiteral("broken.bmp")), "BM broken"));
    openSkins();
    list()->selectEntry(1);
    for (int step = 0; step < 3; ++step) {
        f.key(Qt::Key_Up);     // the list moves to the default entry...
        f.key(Qt::Key_Down);   // ...and back, which previews broken.bmp
    }
    EXPECT_TRUE(form().findChildren<QMessageBox*>().isEmpty());
    EXPECT_TRUE(form().Timer3.isActive());
    const QImage said = form().menus().skinpreview()->pixmap().toImage();
    for (int t = 0; t < 12; ++t)
        form().Timer3Timer();
    EXPECT_EQ(form().menus().skinpreview()->pixmap().toImage(), said);
    EXPECT_EQ(said.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(WindowSkins, WithoutSkinFilesAndAfterTheSkinInUseIsRemovedTheDefaultIsApplied)
{
    openSkins();
    EXPECT_EQ(list()->entries(), QStringList{QStringLiteral("<default skin>")});
    EXPECT_EQ(list()->selectedEntry(), 0);
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("The default skin has been loaded"));
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Left);

    writeSkin(skinFile(QStringLiteral("winter.bmp")), invertedSkin(form().nativeskin));
    f.key(Qt::Key_Right);
    list()->selectEntry(1);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Left);
    ASSERT_EQ(form().skinpath, skinFile(QStringLiteral("winter.bmp")));
    ASSERT_TRUE(QFile::remove(skinFile(QStringLiteral("winter.bmp"))));
    f.key(Qt::Key_Right);
    EXPECT_EQ(list()->selectedEntry(), -1);
    f.key(Qt::Key_Return);
    EXPECT_EQ(list()->selectedEntry(), 0);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("The default skin has been loaded"));
    EXPECT_EQ(form().skinpath, QStringLiteral("<none>"));
    EXPECT_EQ(form().skin, form().nativeskin);
}

// Pictures smaller than the atlas are applied; the tiles beyond their edge
// are black on the status bar and the field alike.
TEST_F(WindowSkins, PicturesOf90x120And1x1AreAppliedAndDrawnInsideThemselves)
{
    writeSkin(skinFile(QStringLiteral("half.bmp")), invertedSkin(form().nativeskin).copy(0, 0, 90, 120));
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(200, 100, 50));
    writeSkin(skinFile(QStringLiteral("dot.bmp")), dot);
    f.setBuiltinLevel(1, levelFromRows({"", "", "..@.*"}));
    for (const char* name : {"half.bmp", "dot.bmp"}) {
        SCOPED_TRACE(name);
        openSkins();
        list()->selectEntry(list()->entries().indexOf(QString::fromLatin1(name)));
        f.key(Qt::Key_Return);
        EXPECT_EQ(form().MessagePanel->messageLabel->text(),
                  QStringLiteral("The skin %1 has been loaded").arg(QString::fromLatin1(name)));
        EXPECT_EQ(form().skin.size(), QSize(180, 240));
        // The status bar's background tile (5, 3) lies beyond both pictures.
        EXPECT_EQ(form().TopPanel->topimage->image().pixel(45, 17), qRgb(0, 0, 0));
        // So does the palette tile: the texts keep the built-in colours, never
        // black on black.
        const auto builtinBands = skinatlas::palette(form().nativeskin);
        EXPECT_EQ(textColour(form().MessagePanel->messageLabel), builtinBands[skinatlas::messageText]);
        EXPECT_EQ(form().MessagePanel->panelColour(), builtinBands[skinatlas::messagePanel]);
        EXPECT_EQ(textColour(form().TopPanel->PlayerLabel), builtinBands[skinatlas::playerText]);
        for (int t = 0; t < 12; ++t)
            form().Timer3Timer();
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Left);
        for (int i = 0; i < 7; ++i)
            f.key(Qt::Key_Up);
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Return);   // a new game drawn with the small skin
        ASSERT_EQ(form().world.phase, phase_play);
        const QImage& field = form().gamefield->picture();
        EXPECT_EQ(field.pixel(3 * 30 + 15, 2 * 30 + 15), qRgb(0, 0, 0));   // ground: tile (0, 5)
        const QRgb player = QString::fromLatin1(name) == QStringLiteral("dot.bmp") ? qRgb(200, 100, 50)
                                                                                  : form().skin.pixel(0, 0);
        EXPECT_EQ(field.pixel(2 * 30, 2 * 30), player);   // the player: tile (0, 0)
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);   // Terminate current game
    }
}

// The skin applied is the one in use at the next start; a damaged file
// applied afterwards changes nothing that is kept.
TEST_F(WindowSkins, TheAppliedSkinIsInUseAfterARestart)
{
    const QImage inverted = invertedSkin(form().nativeskin);
    writeSkin(skinFile(QStringLiteral("contrast.bmp")), inverted);
    ASSERT_TRUE(writeBytesFile(skinFile(QStringLiteral("bad.bmp")), "BM"));
    openSkins();
    list()->selectEntry(2);   // contrast.bmp
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Return);
    list()->selectEntry(1);   // bad.bmp
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("The skin bad.bmp is corrupt"));
    f.key(Qt::Key_Return);
    form().exitProgram();

    f.restart();
    EXPECT_EQ(form().skinpath, skinFile(QStringLiteral("contrast.bmp")));
    EXPECT_EQ(form().skin, inverted);
    EXPECT_EQ(form().TopPanel->topimage->image().pixel(40, 17), inverted.pixel(5 * 30 + 10, 3 * 30 + 17));
    f.key(Qt::Key_Space);
    openSkins();
    EXPECT_EQ(list()->selectedText(), QStringLiteral("contrast.bmp"));
}

}  // namespace
