// The Load, Save and Take name commands and the click on the save list, with
// a fake window that records the loadsavegame calls.

#include "menufixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
// Joins the calls with '|' into a std::string so that gtest prints both sides readably on a
// mismatch; an empty list gives an empty string.
std::string joined(const QStringList& calls) { return calls.join(QLatin1Char('|')).toStdString(); }

// Builds the command the fake window expects, e.g. folder "/f/", name "a.hvk" and mode 1 give
// "loadsavegame /f/save/a.hvk 1"; the folder is joined straight to "save/", so it must end with a
// separator.
QString call(const QString& folder, const QString& name, int mode)
{
    return QStringLiteral("loadsavegame %1save/%2 %3").arg(folder, name).arg(mode);
}
} // namespace

TEST_F(MenuFixture, SaveAppendsTheExtensionUnlessTheNameHoldsIt)
{
    struct Case {
        const char* typed;
        const char* written;  // nullptr: nothing is saved
    };
    // The cases pin down the rule: ".hvk" is appended unless the name already contains ".hvk" in
    // that exact case. So "GAME.HVK" still gets the extension and "my.hvkx" does not, while an
    // empty name or ".hvk" alone saves nothing.
    const Case cases[] = {
        {"game", "game.hvk"},          {"game.hvk", "game.hvk"}, {"GAME.HVK", "GAME.HVK.hvk"},
        {"my.hvkx", "my.hvkx"},        {"", nullptr},            {".hvk", nullptr},
        {"sub/x", "sub/x.hvk"},
    };
    host.phase_ = phase_menu_game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Item 4 and Right open the save panel with the focus on the name field, which is menu
        // item 30.
        highlight(4);
        press(Qt::Key_Right);
        ASSERT_EQ(menus->menu_item(), 30);
        menus->savemenu1()->setText(QString::fromUtf8(c.typed));
        // Cleared here so that only the call made by this Return is compared.
        host.calls.clear();
        press(Qt::Key_Return);
        const QStringList expected =
            c.written ? QStringList{call(host.folder, QString::fromUtf8(c.written), 0)} : QStringList{};
        EXPECT_EQ(joined(host.calls), joined(expected));
        // Leaves the panel so that the next case opens it again from item 4.
        press(Qt::Key_Left);
    }
}

TEST_F(MenuFixture, LoadTakesTheSelectedEntryOrTheFirst)
{
    touch(QStringLiteral("save/a.hvk"));
    touch(QStringLiteral("save/b.hvk"));
    // Item 3 and Right open the load panel; Return loads with mode 1, while saves use mode 0.
    highlight(3);
    press(Qt::Key_Right);
    press(Qt::Key_Return);  // nothing selected: the first entry
    EXPECT_EQ(joined(host.calls), joined(QStringList{call(host.folder, QStringLiteral("a.hvk"), 1)}));
    host.calls.clear();
    // Entries are indexed from 0 in the order a.hvk, b.hvk.
    menus->loadmenu()->selectEntry(1);
    press(Qt::Key_Return);
    EXPECT_EQ(joined(host.calls), joined(QStringList{call(host.folder, QStringLiteral("b.hvk"), 1)}));
}

TEST_F(MenuFixture, LoadOfAVanishedFileOnlyReadsTheListAgain)
{
    touch(QStringLiteral("save/gone.hvk"));
    touch(QStringLiteral("save/kept.hvk"));
    highlight(3);
    press(Qt::Key_Right);
    // The file is removed after the panel read the list, so the list still shows gone.hvk as its
    // first entry.
    ASSERT_TRUE(QFile::remove(host.folder + QStringLiteral("save/gone.hvk")));
    host.calls.clear();
    press(Qt::Key_Return);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(menus->loadmenu()->entries(), QStringList{QStringLiteral("kept.hvk")});
    // After the missing file is found, the focus stays on the list at item 20 rather than leaving
    // the panel.
    EXPECT_EQ(menus->menu_item(), 20);
    // An empty list loads nothing.
    ASSERT_TRUE(QFile::remove(host.folder + QStringLiteral("save/kept.hvk")));
    // Removing a file does not update the list by itself, so it is read again before the empty
    // case.
    menus->loadmenu()->reread();
    press(Qt::Key_Return);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(MenuFixture, DoubleClickOnTheLoadListLoadsTheEntry)
{
    touch(QStringLiteral("save/a.hvk"));
    touch(QStringLiteral("save/b.hvk"));
    highlight(3);
    press(Qt::Key_Right);
    QWidget* viewport = menus->loadmenu()->viewport();
    // The centre of the second row, in viewport coordinates as QTest expects for the viewport
    // widget.
    const QPoint second = menus->loadmenu()->visualItemRect(menus->loadmenu()->item(1)).center();
    host.calls.clear();
    // The platform delivers the click before the double click.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, second);
    // Exactly one load is expected: the single click that comes first selects the entry without
    // loading it.
    EXPECT_EQ(joined(host.calls), joined(QStringList{call(host.folder, QStringLiteral("b.hvk"), 1)}));
}

TEST_F(MenuFixture, AClickOnTheSaveListTakesTheNameAndEnterThereTakesItToo)
{
    touch(QStringLiteral("save/first.hvk"));
    touch(QStringLiteral("save/second.hvk"));
    host.phase_ = phase_menu_game;
    highlight(4);
    press(Qt::Key_Right);
    FileList* list = menus->savemenu2();
    menus->rereadSaveList();  // opening at 30 does not read the list
    // A single click on a row copies its name into the name field.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(menus->savemenu1()->text().toStdString(), "second.hvk");

    // Enter on the list (Take name) copies the selection and moves to the field.
    list->selectEntry(0);
    press(Qt::Key_Return);
    EXPECT_EQ(menus->savemenu1()->text(), QStringLiteral("first.hvk"));
    // Return on the list leaves the focus on the name field (item 30), so the next Return saves.
    EXPECT_EQ(menus->menu_item(), 30);
    host.calls.clear();
    press(Qt::Key_Return);
    // The name already holds ".hvk", so it is saved as it stands with mode 0.
    EXPECT_EQ(joined(host.calls), joined(QStringList{call(host.folder, QStringLiteral("first.hvk"), 0)}));
}
