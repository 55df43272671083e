/*
 * Checks keyboard navigation of the menu: Down and Up between lines, Left closing a panel back to
 * its main line, Right and Enter opening panels, Enter running commands, and capture on the
 * Controls action lines. Some tests call MenuScreen::keyDown with Windows virtual-key codes
 * directly, so no widget handles the key. Others use press, so the focused widget gets the key
 * after the menus. Tables list the expected highlight id for each start, so a change in the id
 * layout shows up as a failing case with its trace.
 */
#include "menufixture.h"

#include <QLineEdit>

#include "filelist.h"

namespace {

struct MoveCase {
    int from;
    // -1 in down or up means the highlight stays where it is.
    int down; // -1: the key does nothing
    int up;
};

// The Down/Up table of the menu.
const MoveCase moves[] = {
    {1, 2, -1},    {2, 110, 1},   {110, 3, 2},   {3, 4, 110},   {4, 5, 3},     {5, 6, 4},
    {6, 7, 5},     {7, 8, 6},     {8, 9, 7},     {9, -1, 8},    {10, 11, -1},  {11, -1, 10},
    {40, 41, -1},  {41, 42, 40},  {45, 46, 44},  {50, 51, 49},  {51, -1, 50},  {70, 71, -1},
    {71, -1, 70},  {20, -1, -1},  {30, -1, -1},  {31, -1, -1},  {60, -1, -1},  {100, -1, -1},
    {101, -1, -1},
};

} // namespace

TEST_F(MenuFixture, DownAndUpFollowTheTable)
{
    for (const MoveCase& c : moves) {
        for (bool down : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 from %2").arg(down ? "Down" : "Up").arg(c.from).toStdString());
            const auto from = static_cast<std::uint8_t>(c.from);
            highlight(from);
            // 40 is Down and 38 is Up. Sent straight to keyDown, so an open list never moves its
            // own selection.
            menus->keyDown(down ? 40 : 38, false, false, false);
            const int expected = down ? c.down : c.up;
            EXPECT_EQ(menus->menu_item(), expected < 0 ? c.from : expected);
            // Back to the main screen for the next case.
            for (MenuPanel p : {MenuPanel::newbevel, MenuPanel::loadbevel, MenuPanel::savebevel, MenuPanel::keysbevel,
                                MenuPanel::aboutbevel, MenuPanel::skinsbevel, MenuPanel::languagebevel})
                menus->ShowMenu(p, false, 1, menus->menu_item());
        }
    }
}

TEST_F(MenuFixture, DownWalksTheWholeMainMenuAndStopsAtExit)
{
    // Starts at 1, the highlight after SetUp. The value is checked before each press, so the
    // repeated 9 proves Down on Exit stays put; the Up walk ends the same way on 1.
    const int order[] = {1, 2, 110, 3, 4, 5, 6, 7, 8, 9, 9};
    for (int expected : order) {
        EXPECT_EQ(menus->menu_item(), expected);
        press(Qt::Key_Down);
    }
    const int back[] = {9, 8, 7, 6, 5, 4, 3, 110, 2, 1, 1};
    for (int expected : back) {
        EXPECT_EQ(menus->menu_item(), expected);
        press(Qt::Key_Up);
    }
}

TEST_F(MenuFixture, LeftClosesTheSubMenuToItsLine)
{
    struct Case {
        int from;
        MenuPanel panel;
        int to;
    };
    // Each panel id closes to the main line that opens it, for example 51 in Controls to 5 and 101
    // in Skins to 7.
    const Case cases[] = {
        {10, MenuPanel::newbevel, 1},  {11, MenuPanel::newbevel, 1},      {20, MenuPanel::loadbevel, 3},
        {30, MenuPanel::savebevel, 4}, {31, MenuPanel::savebevel, 4},     {40, MenuPanel::keysbevel, 5},
        {51, MenuPanel::keysbevel, 5}, {60, MenuPanel::aboutbevel, 6},    {70, MenuPanel::languagebevel, 8},
        {71, MenuPanel::languagebevel, 8}, {100, MenuPanel::skinsbevel, 7}, {101, MenuPanel::skinsbevel, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        host.calls.clear();
        highlight(static_cast<std::uint8_t>(c.from));
        ASSERT_TRUE(visible(c.panel));
        press(Qt::Key_Left);
        EXPECT_FALSE(visible(c.panel));
        EXPECT_EQ(menus->menu_item(), c.to);
        EXPECT_EQ(shownPanel(), nullptr);
        // Only leaving the skins panel by Left ends the preview.
        EXPECT_EQ(host.calls.contains(QStringLiteral("endSkinPreview")), c.panel == MenuPanel::skinsbevel);
    }
}

TEST_F(MenuFixture, LeftOnAMainLineDoesNothing)
{
    for (int id : {1, 2, 110, 3, 4, 5, 6, 7, 8, 9}) {
        highlight(static_cast<std::uint8_t>(id));
        // 37 is Left; on a main line it neither moves the highlight nor opens anything.
        menus->keyDown(37, false, false, false);
        EXPECT_EQ(menus->menu_item(), id);
        EXPECT_EQ(shownPanel(), nullptr);
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

namespace {

struct OpenCase {
    int from;
    Phase phase;
    std::uint8_t english;
    MenuPanel opened; // none: nothing opens
    int item;         // menu_item afterwards
};

// What Right does; Enter does the same on these lines.
const OpenCase opens[] = {
    {1, phase_menu, 1, MenuPanel::newbevel, 10},
    {1, phase_menu_game, 1, MenuPanel::newbevel, 10},
    {3, phase_menu, 1, MenuPanel::loadbevel, 20},
    {4, phase_menu, 1, MenuPanel::none, 4},
    {4, phase_menu_game, 1, MenuPanel::savebevel, 30},
    {5, phase_menu, 1, MenuPanel::keysbevel, 40},
    {6, phase_menu, 1, MenuPanel::aboutbevel, 60},
    {7, phase_menu, 1, MenuPanel::skinsbevel, 100},
    {7, phase_menu_game, 1, MenuPanel::none, 7},
    {8, phase_menu, 1, MenuPanel::languagebevel, 70},
    {8, phase_menu, 0, MenuPanel::languagebevel, 71},
};

} // namespace

TEST_F(MenuFixture, RightAndEnterOpenTheSubMenus)
{
    for (bool enter : {false, true}) {
        for (const OpenCase& c : opens) {
            SCOPED_TRACE(QStringLiteral("%1 on %2 in phase %3, english %4")
                             .arg(enter ? "Enter" : "Right")
                             .arg(c.from)
                             .arg(int(c.phase))
                             .arg(c.english)
                             .toStdString());
            host.phase_ = c.phase;
            host.english_ = c.english;
            highlight(static_cast<std::uint8_t>(c.from));
            // Sent through press, so the focused widget also gets Return or Right after the menus.
            press(enter ? Qt::Key_Return : Qt::Key_Right);
            EXPECT_EQ(menus->menu_item(), c.item);
            EXPECT_EQ(shownPanel(), c.opened == MenuPanel::none ? nullptr : menus->panel(c.opened));
            // Closing the opened panel keeps one panel at most open for shownPanel in the next
            // case.
            if (c.opened != MenuPanel::none)
                press(Qt::Key_Left);
            EXPECT_EQ(shownPanel(), nullptr);
        }
    }
}

TEST_F(MenuFixture, RightDoesNothingOnOtherLines)
{
    host.phase_ = phase_menu_game;
    // Covers main lines without a panel and lines inside panels; for ids inside a panel, highlight
    // has already opened it.
    for (int id : {2, 9, 110, 10, 11, 20, 30, 31, 60, 70, 71, 100, 101}) {
        SCOPED_TRACE(id);
        highlight(static_cast<std::uint8_t>(id));
        QWidget* before = shownPanel();
        // 39 is Right.
        menus->keyDown(39, false, false, false);
        EXPECT_EQ(menus->menu_item(), id);
        EXPECT_EQ(shownPanel(), before);
        // The panel is hidden by hand so the next id starts with none open.
        if (before)
            before->hide();
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuFixture, RightAndEnterOnAnActionLineWaitForItsKey)
{
    // 39 is Right and 13 is Enter. Each action line from 40 to 51 starts capture at its id + 40,
    // so 41 gives 81; the capture line turns cyan and the action line white.
    for (int key : {39, 13}) {
        for (int id = 40; id <= 51; ++id) {
            highlight(static_cast<std::uint8_t>(id));
            menus->keyDown(static_cast<std::uint16_t>(key), false, false, false);
            EXPECT_EQ(menus->menu_item(), id + 40);
            EXPECT_EQ(menus->lineColour(static_cast<std::uint8_t>(id + 40)), QColor(0, 255, 255));
            EXPECT_EQ(menus->lineColour(static_cast<std::uint8_t>(id)), QColor(255, 255, 255));
            // Capture takes the next key, whatever it is, and goes back.
            menus->keyDown(40, false, false, false);
            EXPECT_EQ(menus->menu_item(), id);
            EXPECT_TRUE(visible(MenuPanel::keysbevel));
        }
    }
}

TEST_F(MenuFixture, CaptureTakesArrowsEnterAndDeleteInsteadOfNavigating)
{
    // 13 and 37 to 40 are Enter and the arrows; 46 is Delete. Each must end capture back at 41
    // without moving, closing the panel or calling the host.
    for (std::uint16_t vk : {13, 37, 38, 39, 40, 46, 27, 9}) {
        SCOPED_TRACE(vk);
        highlight(5);
        press(Qt::Key_Right); // Controls open at 40
        press(Qt::Key_Down);  // 41
        press(Qt::Key_Return);
        ASSERT_EQ(menus->menu_item(), 81);
        menus->keyDown(vk, false, false, false);
        EXPECT_EQ(menus->menu_item(), 41);
        EXPECT_TRUE(visible(MenuPanel::keysbevel));
        EXPECT_TRUE(host.calls.isEmpty());
        press(Qt::Key_Left);
    }
}

TEST_F(MenuFixture, OtherKeysDoNothingInTheMenu)
{
    host.phase_ = phase_menu_game;
    for (int id : {1, 2, 10, 20, 30, 40, 60, 70}) {
        highlight(static_cast<std::uint8_t>(id));
        // Keys that are not menu keys here; none may move the highlight, run a command or show a
        // message.
        for (std::uint16_t vk : {27, 121, 76, 83, 84, 32, 9, 46})
            menus->keyDown(vk, false, false, false);
        EXPECT_EQ(menus->menu_item(), id);
        // Any panel left open by highlight is hidden before the next id.
        if (QWidget* p = shownPanel())
            p->hide();
    }
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MenuFixture, EnterRunsTheCommandOfTheHighlightedLine)
{
    touch(QStringLiteral("levels/level1.bmp"));
    struct Case {
        int from;
        Phase phase;
        QStringList calls;
        int item; // menu_item afterwards
        int pages; // web pages opened
    };
    const Case cases[] = {
        {2, phase_menu_game, {"backToGame"}, 1, 0},
        {2, phase_menu, {}, 2, 0},
        {9, phase_menu, {"exitProgram"}, 9, 0},
        {10, phase_menu, {"startNewGame 1"}, 10, 0},
        {11, phase_menu_game, {"startNewGame 0"}, 11, 0},
        {20, phase_menu, {}, 20, 0},
        {30, phase_menu_game, {}, 30, 0},
        {31, phase_menu_game, {}, 31, 0},
        {40, phase_menu, {}, 80, 0},
        {51, phase_menu, {}, 91, 0},
        {60, phase_menu, {}, 60, 1},
        {70, phase_menu, {"setEnglish 1", "levelLabel 1"}, 70, 0},
        {71, phase_menu, {"setEnglish 0", "levelLabel 0"}, 71, 0},
        {100, phase_menu, {"setPhase 7", "applySkin <none>"}, 100, 0},
        {101, phase_menu, {}, 101, 1},
        {110, phase_menu_game, {"terminateGame"}, 1, 0},
        {110, phase_menu, {}, 110, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("Enter on %1 in phase %2").arg(c.from).arg(int(c.phase)).toStdString());
        host.phase_ = c.phase;
        highlight(static_cast<std::uint8_t>(c.from));
        // Cleared after highlight, so only Enter's calls are compared.
        host.calls.clear();
        urls.opened.clear();
        menus->keyDown(13, false, false, false);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(menus->menu_item(), c.item);
        EXPECT_EQ(urls.opened.size(), c.pages);
        // Back to the main screen for the next case.
        menus->panel(MenuPanel::mainbevel)->show();
        // Hides every sub-panel and sets the highlight back to 1 before the next case.
        for (MenuPanel p : {MenuPanel::newbevel, MenuPanel::loadbevel, MenuPanel::savebevel, MenuPanel::keysbevel,
                            MenuPanel::aboutbevel, MenuPanel::skinsbevel, MenuPanel::languagebevel})
            menus->ShowMenu(p, false, 1, menus->menu_item());
    }
}
