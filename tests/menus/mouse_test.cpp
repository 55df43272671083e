/*
 * Checks mouse handling on named menu elements: a single click highlights a line and opens its
 * panel but runs no command, a double click runs the command, and neither does anything outside
 * the menu phases. It also covers the Save panel's name field and list, the web link in About, and
 * leaving the Skins panel by a click. click and doubleClick look up a widget by name through
 * MenuScreen::element and click it at a fixed point inside it.
 */
#include "menufixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "filelist.h"

namespace {
void click(MenuScreen* menus, const char* name)
{
    // (3, 5) lies near the top-left of the element, inside even its smallest boxes.
    QTest::mouseClick(menus->element(QString::fromLatin1(name)), Qt::LeftButton, {}, QPoint(3, 5));
}
void doubleClick(MenuScreen* menus, const char* name)
{
    QWidget* w = menus->element(QString::fromLatin1(name));
    // The platform gives a click first, then the double click.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 5));
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(3, 5));
}
} // namespace

TEST_F(MenuFixture, ClickingAMainLineHighlightsItAndOpensItsPanel)
{
    struct Case {
        const char* name;
        Phase phase;
        int item;
        MenuPanel opened;
    };
    // The same line differs by phase: menu4 opens Save only in phase_menu_game, and menu7 opens
    // Skins only in phase_menu.
    const Case cases[] = {
        {"menu1", phase_menu, 10, MenuPanel::newbevel},
        {"menu2", phase_menu, 2, MenuPanel::none},
        {"menu3", phase_menu, 20, MenuPanel::loadbevel},
        {"menu4", phase_menu, 4, MenuPanel::none},
        {"menu4", phase_menu_game, 30, MenuPanel::savebevel},
        {"menu5", phase_menu, 40, MenuPanel::keysbevel},
        {"menu6", phase_menu, 60, MenuPanel::aboutbevel},
        {"menu7", phase_menu, 100, MenuPanel::skinsbevel},
        {"menu7", phase_menu_game, 7, MenuPanel::none},
        {"menu8", phase_menu, 70, MenuPanel::languagebevel},
        {"menu9", phase_menu, 9, MenuPanel::none},
        {"menu110", phase_menu_game, 110, MenuPanel::none},
    };
    // Panels are not closed between cases, so each click must close the panel left by the previous
    // case; shownPanel fails if two are open.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 phase %2").arg(c.name).arg(int(c.phase)).toStdString());
        host.phase_ = c.phase;
        click(menus, c.name);
        EXPECT_EQ(menus->menu_item(), c.item);
        EXPECT_EQ(shownPanel(), c.opened == MenuPanel::none ? nullptr : menus->panel(c.opened));
    }
    // A click runs no command.
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuFixture, ClickingAnotherGroupClosesTheOpenSubMenu)
{
    click(menus, "menu5");
    ASSERT_EQ(menus->menu_item(), 40);
    click(menus, "keysmenu3");
    EXPECT_EQ(menus->menu_item(), 42);
    EXPECT_TRUE(visible(MenuPanel::keysbevel));
    click(menus, "menu9");
    EXPECT_EQ(menus->menu_item(), 9);
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_EQ(menus->lineColour(42), QColor(255, 255, 255));

    click(menus, "menu1");
    click(menus, "newmenu2");
    EXPECT_EQ(menus->menu_item(), 11);
    click(menus, "menu8"); // closes New game to 8, then opens Language
    EXPECT_EQ(menus->menu_item(), 70);
    EXPECT_EQ(shownPanel(), menus->panel(MenuPanel::languagebevel));
}

TEST_F(MenuFixture, MouseActsOnlyInTheMenuPhases)
{
    // None of these is a menu phase, so the highlight stays at the starting 1 and Exit is never
    // run.
    for (Phase phase : {phase_play, phase_level_done, phase_life_lost, phase_pause, phase_notice_game, phase_notice,
                        phase_title_first, phase_title}) {
        host.phase_ = phase;
        click(menus, "menu3");
        doubleClick(menus, "menu9");
        EXPECT_EQ(menus->menu_item(), 1);
        EXPECT_EQ(shownPanel(), nullptr);
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuFixture, DoubleClickRunsTheCommand)
{
    doubleClick(menus, "menu9");
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("exitProgram")});
    host.calls.clear();

    // The click that starts a double click opens New game at 10. The double click on the main line
    // adds no call, as the check below shows, since host.calls only holds the call from newmenu1.
    doubleClick(menus, "menu1");
    EXPECT_EQ(menus->menu_item(), 10);
    EXPECT_TRUE(visible(MenuPanel::newbevel));
    doubleClick(menus, "newmenu1");
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("startNewGame 1")});
}

TEST_F(MenuFixture, DoubleClickOnAnActionLineOrItsValueBoxStartsCapture)
{
    click(menus, "menu5");
    doubleClick(menus, "keysmenu4");
    EXPECT_EQ(menus->menu_item(), 83);
    menus->keyDown(65, false, false, false); // capture ends with any key
    EXPECT_EQ(menus->menu_item(), 43);

    doubleClick(menus, "keysmenu7_7");
    EXPECT_EQ(menus->menu_item(), 86);
    EXPECT_EQ(menus->lineColour(86), QColor(0, 255, 255));
    EXPECT_TRUE(visible(MenuPanel::keysbevel));
}

TEST_F(MenuFixture, DoubleClickOnTheNameFieldDoesNotSave)
{
    host.phase_ = phase_menu_game;
    click(menus, "menu4");
    ASSERT_EQ(menus->menu_item(), 30);
    // A double click in the field itself keeps the highlight at 30 and saves nothing.
    QTest::mouseDClick(menus->savemenu1(), Qt::LeftButton);
    EXPECT_EQ(menus->menu_item(), 30);
    EXPECT_TRUE(visible(MenuPanel::savebevel));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuFixture, DoubleClickOnTheSaveListTakesTheName)
{
    touch(QStringLiteral("save/first.hvk"));
    touch(QStringLiteral("save/second.hvk"));
    host.phase_ = phase_menu_game;
    click(menus, "menu4");
    FileList* list = menus->savemenu2();
    menus->rereadSaveList(); // as the pause key does; opening at 30 does not read
    // Centre of row 1 in viewport coordinates, where the list takes mouse clicks.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(menus->menu_item(), 31); // the list took the focus
    EXPECT_EQ(list->selectedEntry(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    // A double click copies the entry's name into the name field and moves the highlight back to
    // the field's 30.
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("second.hvk"));
    EXPECT_EQ(menus->menu_item(), 30);
}

TEST_F(MenuFixture, DoubleClickOnTheWebLineOpensThePage)
{
    click(menus, "menu6");
    ASSERT_EQ(menus->menu_item(), 60);
    QTest::mouseDClick(menus->element(QStringLiteral("aboutmenu3")), Qt::LeftButton, {}, QPoint(3, 5));
    // UrlCatcher records exactly one page, and the highlight stays at 60.
    EXPECT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(menus->menu_item(), 60);
}

TEST_F(MenuFixture, LeavingTheSkinsPanelByAClickKeepsThePreviewRunning)
{
    click(menus, "menu7");
    ASSERT_EQ(menus->menu_item(), 100);
    click(menus, "menu3");
    EXPECT_FALSE(visible(MenuPanel::skinsbevel));
    EXPECT_EQ(menus->menu_item(), 20);
    // Leaving by Left ends the preview (see navigation tests); leaving by a click does not.
    EXPECT_FALSE(host.calls.contains(QStringLiteral("endSkinPreview")));
}

TEST_F(MenuFixture, ClickOnTheNameFieldHighlightsIt)
{
    touch(QStringLiteral("save/a.hvk"));
    host.phase_ = phase_menu_game;
    click(menus, "menu4");
    press(Qt::Key_Tab);
    ASSERT_EQ(menus->menu_item(), 31);
    QTest::mouseClick(menus->savemenu1(), Qt::LeftButton);
    EXPECT_EQ(menus->menu_item(), 30);
    EXPECT_EQ(QApplication::focusWidget(), menus->savemenu1());
    EXPECT_EQ(menus->lineColour(31), QColor(255, 255, 255));
}
