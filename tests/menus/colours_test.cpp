/*
 * Checks the colour each menu line is drawn in. An enabled line is white and turns aqua when
 * highlighted. A disabled line is gray and turns silver when highlighted. Whether a line is
 * enabled depends on host.phase_, on the look calls setSuspendedLook and setNoGameLook, and on
 * whether levels/level1.bmp exists. Colours change only when ShowMenu, a key press or a look call
 * recolours a line, so each test sets the phase or the file before moving the highlight.
 */
#include "menufixture.h"

#include <QDir>
#include <QFile>

namespace {
// The expected colours are compared with QColor equality, so the exact RGB values matter.
const QColor white(255, 255, 255);
const QColor gray(128, 128, 128);
const QColor aqua(0, 255, 255);
const QColor silver(192, 192, 192);

// Every menu line id these tests visit. The main-panel lines appear in their on-screen order, with
// 110 between 2 and 3, followed by the sub-panel lines.
const std::uint8_t allLines[] = {1,  2,  110, 3,  4,  5,  6,  7,  8,  9,  10, 11, 20, 30, 31, 40, 45,
                                 51, 60, 70,  71, 80, 91, 100, 101};
} // namespace

TEST_F(MenuFixture, DesignColoursAtStart)
{
    for (std::uint8_t id : allLines) {
        SCOPED_TRACE(int(id));
        // Each line starts from white and is overridden. For example, id 4 takes the second branch
        // and is expected gray.
        QColor expected = white;
        if (id == 1)
            expected = aqua;
        else if (id == 2 || id == 4 || id == 110 || id == 11)
            expected = gray;
        EXPECT_EQ(menus->lineColour(id), expected);
    }
}

// Normal and highlighted look of each line with an enabling rule, by phase
// and by the external level file.
TEST_F(MenuFixture, EnablingRulesGiveNormalAndHighlightedColours)
{
    // One enabling case: the line, the phase set on the host, whether level1.bmp exists, and the
    // colour the line should have when left and when highlighted.
    struct Case {
        int id;
        Phase phase;
        bool level1;
        QColor normal;
        QColor highlighted;
    };
    const Case cases[] = {
        {2, phase_menu, false, gray, silver},
        {2, phase_menu_game, false, white, aqua},
        {2, phase_notice_game, false, gray, aqua}, // highlighted counts as enabled in phase 6
        {2, phase_notice, false, gray, silver},
        {4, phase_menu, false, gray, silver},
        {4, phase_menu_game, false, white, aqua},
        {4, phase_notice_game, false, gray, silver},
        {110, phase_menu, false, gray, silver},
        {110, phase_menu_game, false, white, aqua},
        {7, phase_menu, false, white, aqua},
        {7, phase_menu_game, false, gray, silver},
        {7, phase_notice, false, gray, silver},
        {11, phase_menu, false, gray, silver},
        {11, phase_menu, true, white, aqua},
        {1, phase_menu_game, false, white, aqua},
        {3, phase_menu_game, false, white, aqua},
        {9, phase_menu, false, white, aqua},
        {10, phase_menu, false, white, aqua},
        {20, phase_menu, false, white, aqua},
        {30, phase_menu_game, false, white, aqua},
        {60, phase_menu, false, white, aqua},
        {85, phase_menu, false, white, aqua},
        {101, phase_menu, false, white, aqua},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("line %1 phase %2 level1 %3").arg(c.id).arg(int(c.phase)).arg(c.level1).toStdString());
        // The phase must be set before ShowMenu, because the enabling rule is read when the line
        // is recoloured.
        host.phase_ = c.phase;
        QFile::remove(host.folder + QStringLiteral("levels/level1.bmp"));
        if (c.level1)
            touch(QStringLiteral("levels/level1.bmp"));
        const auto id = static_cast<std::uint8_t>(c.id);
        // The current item is passed as the line being left, so the highlight moves cleanly onto
        // id.
        menus->ShowMenu(MenuPanel::none, false, id, menus->menu_item());
        EXPECT_EQ(menus->lineColour(id), c.highlighted);
        // Moving the highlight to 5 and naming id as the line left redraws id in its normal
        // colour.
        menus->ShowMenu(MenuPanel::none, false, 5, id);
        EXPECT_EQ(menus->lineColour(id), c.normal);
    }
}

TEST_F(MenuFixture, DownFromNewGameShowsDisabledLinesSilverThenGray)
{
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(1), white);
    EXPECT_EQ(menus->lineColour(2), silver);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(2), gray);
    EXPECT_EQ(menus->lineColour(110), silver);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(110), gray);
    EXPECT_EQ(menus->lineColour(3), aqua);
}

TEST_F(MenuFixture, SuspendedGameGraysSkinsAndShowsBackToGameAqua)
{
    // The suspend sequence as the window runs it.
    host.phase_ = phase_menu_game;
    menus->setSuspendedLook();
    menus->ShowMenu(MenuPanel::mainbevel, true, 1, 10);
    EXPECT_EQ(menus->lineColour(7), gray);
    for (std::uint8_t id : {2, 4, 110})
        EXPECT_EQ(menus->lineColour(id), white);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(2), aqua);
    // Six presses of Down from 2 go through 110, 3, 4, 5, 6 and reach 7. The assertion catches any
    // change to that order.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(menus->menu_item(), 7);
    EXPECT_EQ(menus->lineColour(7), silver);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(7), gray);
}

TEST_F(MenuFixture, NoGameLookAfterGameOver)
{
    menus->setSuspendedLook();
    // setNoGameLook undoes setSuspendedLook: the game lines are gray again and Skins (7) is white.
    menus->setNoGameLook();
    for (std::uint8_t id : {2, 4, 110})
        EXPECT_EQ(menus->lineColour(id), gray);
    EXPECT_EQ(menus->lineColour(7), white);
    menus->setLineColour(3, gray);
    EXPECT_EQ(menus->lineColour(3), gray);
    menus->setLineColour(200, gray); // no such line: ignored
    // An id with no line gives an invalid QColor rather than a colour.
    EXPECT_FALSE(menus->lineColour(200).isValid());
}

TEST_F(MenuFixture, ExternalLevelsLineFollowsTheFileEachTimeTheNewPanelOpens)
{
    press(Qt::Key_Right);
    EXPECT_EQ(menus->lineColour(11), gray);
    press(Qt::Key_Down);
    EXPECT_EQ(menus->lineColour(11), silver);
    press(Qt::Key_Left);
    touch(QStringLiteral("levels/level1.bmp"));
    EXPECT_EQ(menus->lineColour(11), gray); // not looked at again until shown
    // Reopening the panel checks the file again, so 11 is now white and 10 is highlighted.
    press(Qt::Key_Right);
    EXPECT_EQ(menus->lineColour(11), white);
    EXPECT_EQ(menus->lineColour(10), aqua);
}

TEST_F(MenuFixture, AFolderNamedLikeTheLevelFileDoesNotEnableExternalLevels)
{
    ASSERT_TRUE(QDir(host.folder).mkpath(QStringLiteral("levels/level1.bmp")));
    press(Qt::Key_Right);
    EXPECT_EQ(menus->lineColour(11), gray);
}

TEST_F(MenuFixture, ShowMenuWithUnknownIdOnlyChangesMenuItem)
{
    std::vector<QColor> before;
    for (std::uint8_t id : allLines)
        before.push_back(menus->lineColour(id));
    menus->ShowMenu(MenuPanel::none, false, 200, 201);
    EXPECT_EQ(menus->menu_item(), 200);
    for (std::size_t i = 0; i < std::size(allLines); ++i)
        EXPECT_EQ(menus->lineColour(allLines[i]), before[i]);
    // Un-highlighting an unknown id on the way back changes nothing either.
    menus->ShowMenu(MenuPanel::none, false, 3, 200);
    EXPECT_EQ(menus->lineColour(3), aqua);
    EXPECT_EQ(menus->lineColour(1), aqua); // never un-highlighted
}
