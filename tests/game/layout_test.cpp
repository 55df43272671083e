/*
 * Checks the window as it stands right after start-up, built through FormFixture. It covers where
 * the title, menu and message panels lie on three screen sizes, which elements and timers are on,
 * and that closing is refused until exitProgram. It also checks that the program folder, pictures
 * and icon come out as stored. Each test builds its own fixture, so every case starts from a fresh
 * folder and settings store.
 */
#include <QDir>
#include <QFileInfo>

#include "formfixture.h"

namespace {

// One screen size and the positions expected on it; subLeft is only the x of the newbevel
// sub-panel, whose y is not checked.
struct LayoutCase {
    int w, h;
    QPoint titlename, titlepresents, mainbevel;
    int subLeft;
    QPoint message;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ElementsArePlacedForTheScreen)
{
    const LayoutCase& c = GetParam();
    FormFixture f(c.w, c.h);
    TForm1& form = f.form();
    EXPECT_EQ(form.geometry(), QRect(0, 0, c.w, c.h));
    EXPECT_EQ(form.titlepanel->geometry(), QRect(0, 0, c.w, c.h));
    EXPECT_EQ(form.titlepanel->titlename->pos(), c.titlename);
    EXPECT_EQ(form.titlepanel->titlepresents->pos(), c.titlepresents);
    EXPECT_EQ(form.menus().panel(MenuPanel::mainbevel)->pos(), c.mainbevel);
    EXPECT_EQ(form.menus().panel(MenuPanel::newbevel)->x(), c.subLeft);
    EXPECT_EQ(form.MessagePanel->pos(), c.message);
    EXPECT_EQ(form.MessagePanel->size(), QSize(426, 36));
    EXPECT_EQ(form.paper->geometry(), QRect(0, 0, c.w, c.h));
    // 1800 x 1200 is the 60 x 40 field at 30 pixels a cell, the same on every screen size.
    EXPECT_EQ(form.gamefield->size(), QSize(1800, 1200));
}

// The numbers follow from centring. The title pictures are 344 wide and 80 + 30 high, so titlename
// is at ((w - 344) / 2, (h - 110) / 2) and titlepresents is 80 below; on 1024 x 768 that gives
// 340, 329 and 409. The main menu x is (w - 185) / 2 and subLeft adds 185 (419 + 185 = 604). The
// 426 x 36 message panel sits at ((w - 426) / 2, (h - 36) / 2) = (299, 366).
INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::Values(
    LayoutCase{1024, 768, {340, 329}, {340, 409}, {419, 357}, 604, {299, 366}},
    // Odd free width: (1366 - 185) / 2 truncates.
    LayoutCase{1366, 768, {511, 329}, {511, 409}, {590, 357}, 775, {470, 366}},
    LayoutCase{1920, 1080, {788, 485}, {788, 565}, {867, 544}, 1052, {747, 522}}));

TEST(Startup, WhatIsShownAndHidden)
{
    FormFixture f;
    TForm1& form = f.form();
    EXPECT_TRUE(form.titlepanel->isVisible());
    EXPECT_FALSE(form.titlepanel->titlename->isVisible());
    EXPECT_FALSE(form.titlepanel->titlepresents->isVisible());
    EXPECT_FALSE(form.gamefield->isVisible());
    EXPECT_FALSE(form.TopPanel->isVisible());
    EXPECT_FALSE(form.MessagePanel->isVisible());
    EXPECT_FALSE(form.MessagePanel->gauge->isVisible());
    EXPECT_TRUE(form.menus().panel(MenuPanel::mainbevel)->isVisible());
    EXPECT_FALSE(form.pointerShown());
    EXPECT_EQ(form.world.phase, phase_title);
    EXPECT_EQ(form.exit_allowed, 0);
    // Only Timer3 runs at start-up. All three timers share the 150 ms interval, which the
    // fixture's filter leaves in place while it swallows their ticks.
    EXPECT_TRUE(form.Timer3.isActive());
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_FALSE(form.Timer2.isActive());
    for (QTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3})
        EXPECT_EQ(t->interval(), 150);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarnholt"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The title panel lies over the main menu.
    const QPoint centre = form.menus().panel(MenuPanel::mainbevel)->geometry().center();
    EXPECT_EQ(form.childAt(centre), form.titlepanel);
}

TEST(Startup, CreatesTheThreeFolders)
{
    FormFixture f;
    for (const char* name : {"save", "levels", "skins"}) {
        // folder() ends in a slash, so each name is appended directly; each of the three must
        // exist as an empty directory.
        QFileInfo info(f.folder() + QLatin1String(name));
        EXPECT_TRUE(info.isDir()) << name;
        EXPECT_TRUE(QDir(info.filePath()).isEmpty()) << name;
    }
}

TEST(Startup, CloseIsRefusedUntilTheProgramExits)
{
    FormFixture f;
    TForm1& form = f.form();
    // close() reports false while closing is refused, and the window stays shown.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    f.key(Qt::Key_F4, Qt::AltModifier);   // skips the title, closes nothing
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());
    // exitProgram is the path that sets exit_allowed to 1 and hides the window.
    form.exitProgram();
    EXPECT_EQ(form.exit_allowed, 1);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace

namespace {

// The window's pictures come from the compiled-in resources (JPEG included).
TEST(Startup, PicturesAreTheStoredOnes)
{
    FormFixture f;
    TForm1& form = f.form();
    const QImage stored(QStringLiteral(":/assets/nativeskin.bmp"));
    ASSERT_FALSE(stored.isNull());
    // The stored skin is first brought to the RGB32 format the window's copy has, so the
    // comparison is of pixels; the skin in use starts as the native one.
    EXPECT_EQ(form.nativeskin, stored.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form.skin, form.nativeskin);
    const QImage paper(QStringLiteral(":/assets/paper.jpg"));
    ASSERT_FALSE(paper.isNull());
    EXPECT_EQ(form.paper->image(), paper);
    EXPECT_EQ(form.titlepanel->titlename->image().size(), QSize(344, 80));
    EXPECT_EQ(form.titlepanel->titlepresents->image().size(), QSize(344, 30));
}

}  // namespace

namespace {

// The window carries the game's icon, drawn from the very pictures the
// desktop entries install.
TEST(WindowIcon, IsTheInstalledIconInEverySize)
{
    FormFixture f;
    const QIcon icon = f.form().windowIcon();
    for (int size : {32, 64, 128}) {
        SCOPED_TRACE(size);
        // TARNHOLT_ICONS is a string literal joined to the file pattern; each size is compared
        // against its own installed picture.
        const QImage installed(QStringLiteral(TARNHOLT_ICONS "/tarnholt7-%1.png").arg(size));
        ASSERT_EQ(installed.size(), QSize(size, size));
        // The icon's pixmap is converted to the installed picture's format before comparing, so
        // only the pixels decide.
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(installed.format());
        EXPECT_EQ(shown, installed);
    }
}

}  // namespace
