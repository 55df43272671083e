/*
 * Checks the load, save and skins file lists through MenuFixture's temporary program folder and
 * key presses: which files are listed and in what order, when the folder is read, and how list
 * keys move the selection. Each test fills save/ or skins/ with touch, then opens a panel by
 * highlighting its main line and pressing Right, adding Tab for the save list. It then reads
 * entries, selectedEntry and count from the FileList that MenuScreen returns. press sends each key
 * to the focused widget after the menus' key preview, so the widget that takes focus when a panel
 * opens also gets the later keys.
 */
#include "menufixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "filelist.h"

#include <QTest>

TEST_F(MenuFixture, SavedGamesAreListedByNameWithoutCaseHiddenFilesOrFolders)
{
    // The names mix upper and lower case and include a dot-file and a .txt file, so the check
    // below covers order that ignores case ("A" before "b"), an upper-case extension that still
    // matches, and leaving out hidden files and other extensions.
    for (const char* f : {"save/b.hvk", "save/A.hvk", "save/c.HVK", "save/.hidden.hvk", "save/notes.txt"})
        touch(QString::fromLatin1(f));
    // A folder whose name ends in .hvk must not be listed either.
    ASSERT_TRUE(QDir(host.folder).mkpath(QStringLiteral("save/folder.hvk")));
    // Id 3 is the Load line; Right on it opens the load panel, and that is when the list is read.
    highlight(3);
    press(Qt::Key_Right);
    const QStringList expected{"A.hvk", "b.hvk", "c.HVK"};
    EXPECT_EQ(menus->loadmenu()->entries(), expected);
    // Nothing is selected right after opening, and the list holds the focus so that list keys
    // reach it.
    EXPECT_EQ(menus->loadmenu()->selectedEntry(), -1);
    EXPECT_EQ(QApplication::focusWidget(), menus->loadmenu());
}

TEST_F(MenuFixture, HighlightingTheLoadListReadsTheFolderAgain)
{
    highlight(3);
    press(Qt::Key_Right);
    EXPECT_EQ(menus->loadmenu()->count(), 0);
    press(Qt::Key_Left);
    touch(QStringLiteral("save/late.hvk"));
    // The file only shows up once Left has closed the panel and Right has opened it again.
    EXPECT_EQ(menus->loadmenu()->count(), 0); // the list does not watch the folder
    press(Qt::Key_Right);
    EXPECT_EQ(menus->loadmenu()->entries(), QStringList{QStringLiteral("late.hvk")});
}

TEST_F(MenuFixture, WithoutTheSaveFolderTheListsAreEmpty)
{
    touch(QStringLiteral("save/x.hvk"));
    // Filling the list directly proves it held an entry before the folder goes, so the later zero
    // comes from the missing folder and not from a list that was never read.
    menus->rereadLoadList();
    ASSERT_EQ(menus->loadmenu()->count(), 1);
    ASSERT_TRUE(QDir(host.folder + QStringLiteral("save")).removeRecursively());
    highlight(3);
    press(Qt::Key_Right);
    EXPECT_EQ(menus->loadmenu()->count(), 0);
    // The save list is read the same way and also comes back empty instead of failing.
    menus->rereadSaveList();
    EXPECT_EQ(menus->savemenu2()->count(), 0);
}

// The menus see each key first; the list still moves its own selection.
TEST_F(MenuFixture, ListKeysMoveTheSelectionWhileTheHighlightStays)
{
    // Zero-padded names (game00 to game19) make name order match number order, so End must land on
    // row 19.
    for (int i = 0; i < 20; ++i)
        touch(QStringLiteral("save/game%1.hvk").arg(i, 2, 10, QLatin1Char('0')));
    highlight(3);
    press(Qt::Key_Right);
    FileList* list = menus->loadmenu();
    struct Step {
        int key;
        int row;
    };
    // Starting with nothing selected, Down gives row 0, then 1; Up gives 0; End gives 19; Home
    // gives 0. PageDown is marked -2 because its row depends on how many rows fit the list's
    // height.
    const Step steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0},   {Qt::Key_End, 19},
        {Qt::Key_Home, 0}, {Qt::Key_PageDown, -2}, {Qt::Key_PageUp, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        press(s.key);
        if (s.row == -2) {
            EXPECT_GT(list->selectedEntry(), 1); // a page further down
        } else {
            EXPECT_EQ(list->selectedEntry(), s.row);
        }
        // 20 is the load panel's id; the menus see each key first but must leave it unchanged
        // while the list moves.
        EXPECT_EQ(menus->menu_item(), 20);
        EXPECT_TRUE(visible(MenuPanel::loadbevel));
    }
}

TEST_F(MenuFixture, TabTogglesTheSavePanelBetweenFieldAndList)
{
    host.phase_ = phase_menu_game;
    highlight(4);
    press(Qt::Key_Right);
    EXPECT_EQ(menus->menu_item(), 30);
    EXPECT_EQ(QApplication::focusWidget(), menus->savemenu1());
    // Tab swaps between 30 (name field) and 31 (list), starting at 30, so four presses give 31,
    // 30, 31, 30. Each time the highlighted id is drawn cyan and the other one white.
    for (int expected : {31, 30, 31, 30}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(menus->menu_item(), expected);
        EXPECT_EQ(menus->lineColour(static_cast<std::uint8_t>(expected)), QColor(0, 255, 255));
        EXPECT_EQ(menus->lineColour(static_cast<std::uint8_t>(expected == 30 ? 31 : 30)), QColor(255, 255, 255));
    }
}

TEST_F(MenuFixture, TheNameFieldTakesTypedText)
{
    host.phase_ = phase_menu_game;
    highlight(4);
    press(Qt::Key_Right);
    QTest::keyClicks(menus->savemenu1(), QStringLiteral("mygame"));
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("mygame"));
    EXPECT_EQ(menus->menu_item(), 30);
    // Left closes the panel; it does not move the text cursor.
    press(Qt::Key_Left);
    EXPECT_FALSE(visible(MenuPanel::savebevel));
    EXPECT_EQ(menus->menu_item(), 4);
}

TEST_F(MenuFixture, HiddenPanelsTakeNoFocus)
{
    host.phase_ = phase_menu_game;
    highlight(4);
    press(Qt::Key_Right);
    // Closing the panel must move the focus off its hidden widgets, or Tab could land in them.
    press(Qt::Key_Left);
    // The focus left the closed panel, and Tab finds nothing hidden.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus->isVisible());
    press(Qt::Key_Tab);
    focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus->isVisible());
    EXPECT_EQ(menus->menu_item(), 4);
}

// The name of an earlier save is selected whenever the Save panel opens:
// typed text replaces it, Enter alone saves under it again.
TEST_F(MenuFixture, TheSavePanelOpensWithTheLastNameSelected)
{
    struct Case {
        const char* typed;
        const char* saved;
    };
    // First case: "stoneA" replaces the selected "fresh" and is saved as host.folder +
    // "save/stoneA.hvk", mode 0. Second case: nothing is typed, so Enter saves under fresh.hvk
    // again.
    const Case cases[] = {{"stoneA", "stoneA.hvk"}, {"", "fresh.hvk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.phase_ = phase_menu_game;
        host.calls.clear();
        highlight(4);
        press(Qt::Key_Right);
        // Set before closing, so that reopening must show this name selected.
        menus->savemenu1()->setText(QStringLiteral("fresh"));
        press(Qt::Key_Left);
        press(Qt::Key_Right);
        EXPECT_EQ(menus->savemenu1()->selectedText(), QStringLiteral("fresh"));
        QTest::keyClicks(menus->savemenu1(), QString::fromLatin1(c.typed));
        press(Qt::Key_Return);
        EXPECT_TRUE(host.calls.contains(QStringLiteral("loadsavegame %1save/%2 0").arg(host.folder, c.saved)))
            << host.calls.join(QLatin1Char('\n')).toStdString();
        // Left closes the panel so the next case starts from the main screen.
        press(Qt::Key_Left);
    }
}

// End and Home reach the last and the first entry from any selection,
// nothing selected included, in the load, save and skins lists.
TEST_F(MenuFixture, EndAndHomeReachTheLastAndFirstEntryFromAnySelection)
{
    // Four saves and four skins; the skins list also starts with "<default skin>", which makes its
    // last row 4 and its count 5.
    for (int i = 0; i < 4; ++i) {
        touch(QStringLiteral("save/game%1.hvk").arg(i));
        touch(QStringLiteral("skins/skin%1.bmp").arg(i));
    }
    struct Case {
        const char* name;
        Phase phase;
        std::uint8_t opener;
        bool toList;   // Tab from the name field to the save list
        // Member pointer to the MenuScreen getter for each case's list.
        FileList* (MenuScreen::*list)() const;
        int last;
    };
    const Case cases[] = {
        {"load", phase_menu, 3, false, &MenuScreen::loadmenu, 3},
        {"save", phase_menu_game, 4, true, &MenuScreen::savemenu2, 3},
        {"skins", phase_menu, 7, false, &MenuScreen::skinsmenu1, 4},   // behind "<default skin>"
    };
    for (const Case& c : cases) {
        // -1 starts with nothing selected; 0 and 2 start from the first row and from a middle row.
        for (int start : {-1, 0, 2}) {
            for (const auto& [key, row] : {std::pair{Qt::Key_End, c.last}, std::pair{Qt::Key_Home, 0}}) {
                SCOPED_TRACE(testing::Message() << c.name << " from " << start << " key " << key);
                host.phase_ = c.phase;
                highlight(c.opener);
                press(Qt::Key_Right);
                if (c.toList)
                    press(Qt::Key_Tab);
                FileList* list = (menus->*c.list)();
                // Checks that the list was read when the panel opened, before any selection is
                // made.
                ASSERT_EQ(list->count(), c.last + 1);
                list->selectEntry(start);
                press(key);
                EXPECT_EQ(list->selectedEntry(), row);
                // Left closes the panel, so every key is tried on a freshly opened one.
                press(Qt::Key_Left);
            }
        }
    }
}
