/*
 * Drives the menu commands through key presses and checks their effects. Calls made on the
 * recording host appear as strings in host.calls. Two-language notices appear in host.messages.
 * Browser requests appear in urls.opened, and file changes happen under host.folder. The fixture
 * helpers highlight, press, touch and visible move the highlight, send a key, create a file and
 * query panel visibility. Many steps move from the main panel into a sub-panel with Right or
 * Return and back out with Left.
 */
#include "menufixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "filelist.h"

namespace {
const QColor white(255, 255, 255);
const QColor gray(128, 128, 128);
const QColor aqua(0, 255, 255);

// Returns the text of the label showing the external level count. This assumes that aboutnumber2
// exists and is a QLabel.
QString aboutNumber(MenuScreen* menus)
{
    return qobject_cast<QLabel*>(menus->element(QStringLiteral("aboutnumber2")))->text();
}
} // namespace

// This runs for both the no-game phase and the suspended-game phase. Return on 1 opens the New
// panel at 10, and a second Return starts a game with argument 1, which means built-in levels.
TEST_F(MenuFixture, NewGameWithBuiltInLevels)
{
    for (Phase phase : {phase_menu, phase_menu_game}) {
        // The recorded calls are cleared so each pass checks only its own call.
        host.calls.clear();
        host.phase_ = phase;
        // The previous pass hid the panels and left 10 highlighted, so the main panel is reshown
        // and 1 is highlighted again.
        menus->panel(MenuPanel::mainbevel)->show();
        menus->ShowMenu(MenuPanel::none, false, 1, menus->menu_item());
        press(Qt::Key_Return);
        ASSERT_EQ(menus->menu_item(), 10);
        press(Qt::Key_Return);
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("startNewGame 1")});
        EXPECT_FALSE(visible(MenuPanel::mainbevel));
        EXPECT_FALSE(visible(MenuPanel::newbevel));
        EXPECT_EQ(menus->menu_item(), 10);
    }
}

TEST_F(MenuFixture, NewGameWithExternalLevelsNeedsTheFirstLevelFile)
{
    highlight(11);
    press(Qt::Key_Return);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(visible(MenuPanel::mainbevel));
    EXPECT_TRUE(visible(MenuPanel::newbevel));

    touch(QStringLiteral("levels/level1.bmp"));
    press(Qt::Key_Return);
    // Argument 0 means external levels. After starting, the panels close and the highlight stays
    // on 11.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("startNewGame 0")});
    EXPECT_FALSE(visible(MenuPanel::mainbevel));
    EXPECT_FALSE(visible(MenuPanel::newbevel));
    EXPECT_EQ(menus->menu_item(), 11);
}

TEST_F(MenuFixture, BackToGameOnlyWithASuspendedGame)
{
    highlight(2);
    press(Qt::Key_Return);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(menus->menu_item(), 2);

    // Changing the phase is enough, because the rule is checked when the key is pressed.
    host.phase_ = phase_menu_game;
    press(Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("backToGame")});
    EXPECT_EQ(menus->menu_item(), 1);
    EXPECT_FALSE(visible(MenuPanel::mainbevel));
    EXPECT_EQ(menus->lineColour(2), white);
    EXPECT_EQ(menus->lineColour(1), aqua);
}

TEST_F(MenuFixture, TerminateAbandonsTheSuspendedGame)
{
    highlight(110);
    press(Qt::Key_Return);
    EXPECT_TRUE(host.calls.isEmpty());

    // Terminate only works once a game is suspended and the suspended look is applied.
    host.phase_ = phase_menu_game;
    menus->setSuspendedLook();
    press(Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("terminateGame")});
    // The menus reset the phase themselves. They reapply the no-game look, highlight 1 and leave
    // the main panel visible.
    EXPECT_EQ(host.phase_, phase_menu);
    EXPECT_EQ(menus->menu_item(), 1);
    EXPECT_EQ(menus->lineColour(1), aqua);
    for (std::uint8_t id : {2, 4, 110})
        EXPECT_EQ(menus->lineColour(id), gray);
    EXPECT_EQ(menus->lineColour(7), white);
    EXPECT_TRUE(visible(MenuPanel::mainbevel));
}

TEST_F(MenuFixture, ExitAsksTheWindowToClose)
{
    highlight(9);
    press(Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("exitProgram")});
}

// The count runs up from level1.bmp and stops at the first missing number. For example, files 1, 2
// and 4 give 2, and files 2 and 3 without 1 give 0.
TEST_F(MenuFixture, LevelsInfoCountsExternalLevelsWithoutAGap)
{
    struct Case {
        QStringList files;
        const char* count;
    };
    const Case cases[] = {
        {{}, "0"},
        {{"level1.bmp"}, "1"},
        {{"level1.bmp", "level2.bmp", "level4.bmp"}, "2"},
        {{"level2.bmp", "level3.bmp"}, "0"},
        {{"level1.bmp", "level2.bmp", "level3.bmp"}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(QLatin1Char(' ')).toStdString());
        QDir levels(host.folder + QStringLiteral("levels"));
        // The levels folder is emptied first so earlier cases do not change this count.
        for (const QString& f : levels.entryList(QDir::Files))
            levels.remove(f);
        for (const QString& f : c.files)
            touch(QStringLiteral("levels/") + f);
        highlight(6);
        press(Qt::Key_Right);
        EXPECT_EQ(aboutNumber(menus), QString::fromLatin1(c.count));
        EXPECT_TRUE(visible(MenuPanel::aboutbevel));
        EXPECT_EQ(menus->menu_item(), 60);
        // Left closes the panel so that the next case reopens it and recounts.
        press(Qt::Key_Left);
    }
}

TEST_F(MenuFixture, WebPagesFollowTheLanguage)
{
    struct Case {
        int id;
        std::uint8_t english;
        const char* path;
    };
    const Case cases[] = {
        {60, 1, "/programs/th_levels_eng.htm"},
        {60, 0, "/programs/th_levels.htm"},
        {101, 1, "/programs/th_skins_eng.htm"},
        {101, 0, "/programs/th_skins.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        urls.opened.clear();
        // A flag of 1 selects the English page, and 0 selects the other one.
        host.english_ = c.english;
        highlight(static_cast<std::uint8_t>(c.id));
        // 13 is the code that slotKeyName names ENTER. Here it opens the page without closing the
        // panel or moving the highlight.
        menus->keyDown(13, false, false, false);
        ASSERT_EQ(urls.opened.size(), 1);
        EXPECT_TRUE(urls.opened.front().toString().endsWith(QString::fromLatin1(c.path)));
        EXPECT_EQ(urls.opened.front().scheme(), QStringLiteral("https"));
        EXPECT_EQ(menus->menu_item(), c.id);
        // 37, named LEFT, closes the about or skins panel before the next case.
        menus->keyDown(37, false, false, false);
    }
}

TEST_F(MenuFixture, TakeNameCopiesTheSelectedSavedGameIntoTheField)
{
    // Two save files are created, and the list is expected to show Alpha.hvk first.
    touch(QStringLiteral("save/beta.hvk"));
    touch(QStringLiteral("save/Alpha.hvk"));
    // The save panel is only used with a suspended game, so the phase is set first.
    host.phase_ = phase_menu_game;
    highlight(4);
    // Right on 4 opens the save panel at the name field 30. Tab then moves to the list, 31.
    press(Qt::Key_Right);
    ASSERT_EQ(menus->menu_item(), 30);
    press(Qt::Key_Tab);
    ASSERT_EQ(menus->menu_item(), 31);
    EXPECT_EQ(menus->savemenu2()->entries(), (QStringList{"Alpha.hvk", "beta.hvk"}));
    // Nothing selected: the first entry is taken.
    press(Qt::Key_Return);
    // Taking a name also moves the highlight and keyboard focus back to the field.
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("Alpha.hvk"));
    EXPECT_EQ(menus->menu_item(), 30);
    EXPECT_EQ(QApplication::focusWidget(), menus->savemenu1());
    EXPECT_EQ(menus->lineColour(30), aqua);
    EXPECT_EQ(menus->lineColour(31), white);

    // Highlighting the list again re-reads it, so the selection starts over.
    press(Qt::Key_Tab);
    EXPECT_EQ(menus->savemenu2()->selectedEntry(), -1);
    // The first Down selects the first entry.
    press(Qt::Key_Down);
    press(Qt::Key_Down); // the list moves its selection to the second entry
    press(Qt::Key_Return);
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("beta.hvk"));
}

TEST_F(MenuFixture, TakeNameOnAnEmptyListDoesNothing)
{
    host.phase_ = phase_menu_game;
    // With no save files the list is empty. Return there keeps the typed text and the highlight
    // stays on 31.
    highlight(31);
    menus->savemenu1()->setText(QStringLiteral("kept"));
    menus->keyDown(13, false, false, false);
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("kept"));
    EXPECT_EQ(menus->menu_item(), 31);
}

TEST_F(MenuFixture, DeleteRemovesTheSelectedSavedGameAndReports)
{
    touch(QStringLiteral("save/one.hvk"));
    touch(QStringLiteral("save/two.hvk"));
    // Each pass deletes one of the two files, so the second pass still has a file to select.
    for (Phase phase : {phase_menu, phase_menu_game}) {
        host.phase_ = phase;
        host.messages.clear();
        highlight(3);
        press(Qt::Key_Right);
        ASSERT_EQ(menus->menu_item(), 20);
        // Nothing selected yet: Delete does nothing.
        press(Qt::Key_Delete);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.phase_, phase);
        // Down selects the first remaining entry. Its name is read before deleting so it can be
        // checked afterwards.
        press(Qt::Key_Down);
        const QString name = menus->loadmenu()->selectedText();
        ASSERT_FALSE(name.isEmpty());
        press(Qt::Key_Delete);
        EXPECT_FALSE(QFile::exists(host.folder + QStringLiteral("save/") + name));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].first, QStringLiteral("The game %1 has been deleted").arg(name));
        EXPECT_EQ(host.messages[0].second, QStringLiteral("Игра %1 удалена").arg(name));
        // The phase switches to the notice phase that matches the game state, and that phase shows
        // the message.
        EXPECT_EQ(host.phase_, phase == phase_menu_game ? phase_notice_game : phase_notice);
        EXPECT_FALSE(menus->loadmenu()->entries().contains(name));
        // Closes the load panel and puts the highlight back on 3, so the next pass can reopen it
        // with Right.
        menus->ShowMenu(MenuPanel::loadbevel, false, 3, 20);
    }
}

TEST_F(MenuFixture, DeleteOfAVanishedFileShowsNothingAndKeepsTheMenuWorking)
{
    touch(QStringLiteral("save/gone.hvk"));
    highlight(3);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_EQ(menus->loadmenu()->selectedText(), QStringLiteral("gone.hvk"));
    // The file disappears after it was selected, so the delete fails.
    ASSERT_TRUE(QFile::remove(host.folder + QStringLiteral("save/gone.hvk")));
    press(Qt::Key_Delete);
    // A failed delete shows no message and does not change the phase. The list is read again and
    // is now empty, and Left still leaves the panel.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.phase_, phase_menu);
    EXPECT_EQ(menus->loadmenu()->count(), 0);
    press(Qt::Key_Left);
    EXPECT_EQ(menus->menu_item(), 3);
}

TEST_F(MenuFixture, SkinsPanelListsTheDefaultEntryAndTheSkinFiles)
{
    // Files ending in .bmp are listed whatever the case of the extension. The .txt file is left
    // out.
    touch(QStringLiteral("skins/winter.bmp"));
    touch(QStringLiteral("skins/Autumn.BMP"));
    touch(QStringLiteral("skins/notes.txt"));
    for (std::uint8_t english : {1, 0}) {
        host.english_ = english;
        highlight(7);
        press(Qt::Key_Return);
        ASSERT_TRUE(visible(MenuPanel::skinsbevel));
        EXPECT_EQ(menus->menu_item(), 100);
        // The default entry comes first in the current language. It starts selected, and the list
        // has focus.
        const QString first = english ? QStringLiteral("<default skin>") : QStringLiteral("<скин по умолчанию>");
        EXPECT_EQ(menus->skinsmenu1()->entries(), (QStringList{first, "Autumn.BMP", "winter.bmp"}));
        EXPECT_EQ(menus->skinsmenu1()->selectedEntry(), 0);
        EXPECT_EQ(QApplication::focusWidget(), menus->skinsmenu1());
        // Tab goes to the unseen file list, which stands for the web line.
        press(Qt::Key_Tab);
        EXPECT_EQ(menus->menu_item(), 101);
        EXPECT_EQ(menus->lineColour(101), aqua);
        EXPECT_EQ(menus->lineColour(100), white);
        // A second Tab moves back from 101 to the skin list at 100.
        press(Qt::Key_Tab);
        EXPECT_EQ(menus->menu_item(), 100);
        press(Qt::Key_Left);
    }
}

TEST_F(MenuFixture, SkinsPanelWithoutTheFolderHoldsOnlyTheDefaultEntry)
{
    // Without a skins folder, the list holds only the default entry.
    ASSERT_TRUE(QDir(host.folder + QStringLiteral("skins")).removeRecursively());
    highlight(7);
    press(Qt::Key_Right);
    EXPECT_EQ(menus->skinsmenu1()->entries(), QStringList{QStringLiteral("<default skin>")});
}
