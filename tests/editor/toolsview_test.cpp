// What the editor shows of its tools and the level: the cell under the
// pointer, the counts, the tool keys and their hints, the frame round the
// selected tool, and the Edit menu's place and texts.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "editorfixture.h"
#include "levelinfo.h"
#include "levelview.h"
#include "toolkeys.h"
#include "toolmarker.h"

using EditorToolsView = EditorFixture;
using Rows = std::vector<std::string>;

// The expected texts divide each pixel coordinate by 8 and drop the fraction: (100, 100) gives
// 12.5, shown as 12, and (479, 319) is the last pixel of cell (59, 39).
TEST_F(EditorToolsView, TheCellUnderThePointerFollowsTheMouse)
{
    struct Case {
        int X, Y;
        QString shown;
    };
    const Case cases[] = {
        {100, 100, "(12, 12)"}, {3, 3, "(0, 0)"}, {479, 319, "(59, 39)"}, {8, 311, "(1, 38)"},
    };
    for (const Case& c : cases) {
        // Only motion is sent, with no button pressed, so the text must change from hovering alone
        // and no cell is painted.
        move(c.X, c.Y);
        EXPECT_EQ(form->levelinfo->pointerText(), c.shown) << c.X << ", " << c.Y;
    }
    // A Leave event is sent straight to the level widget, and the text is then expected to be
    // empty rather than to keep the last cell.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->level, &leave);
    EXPECT_EQ(form->levelinfo->pointerText(), QString());
}

TEST_F(EditorToolsView, TheCountsFollowTheStrokesAsTheyLand)
{
    struct Case {
        cell::Kind kind;
        CellPos from, to;
        // These are the counts expected while the button is still down after a drag from one cell
        // to another.
        LevelCounts after;
    };
    // players, diamonds, yellow, olive, bombs, boxes, lives
    const Case cases[] = {
        {cell::diamond, {2, 2}, {6, 2}, {0, 5, 0, 0, 0, 0, 0}},
        {cell::yenemy, {2, 3}, {3, 3}, {0, 5, 2, 0, 0, 0, 0}},
        {cell::oenemy, {2, 2}, {2, 3}, {0, 4, 1, 2, 0, 0, 0}},
        {cell::bomb, {10, 10}, {10, 12}, {0, 4, 1, 2, 3, 0, 0}},
        {cell::box, {11, 10}, {11, 10}, {0, 4, 1, 2, 3, 1, 0}},
        {cell::life, {12, 10}, {13, 11}, {0, 4, 1, 2, 3, 1, 2}},
        {cell::player, {20, 20}, {25, 20}, {1, 4, 1, 2, 3, 1, 2}},
        {cell::ground, {1, 2}, {58, 2}, {1, 0, 1, 1, 3, 1, 2}},
    };
    EXPECT_EQ(form->levelinfo->counts(), LevelCounts{});
    for (const Case& c : cases) {
        selectTool(c.kind);
        // Adding 4 to cell times 8 aims at a cell's middle: cell (2, 2) is pixel (20, 20).
        press(c.from.x * 8 + 4, c.from.y * 8 + 4);
        move(c.to.x * 8 + 4, c.to.y * 8 + 4);
        // The check runs before release, so the counts must change as cells are painted and not
        // only once the stroke ends.
        EXPECT_EQ(form->levelinfo->counts(), c.after) << cell::name(c.kind) << ": before the release";
        release(c.to.x * 8 + 4, c.to.y * 8 + 4);
    }
    // Kept cell by cell, they agree with a count of the whole level through
    // undo, redo, a fill and a load.
    const auto agree = [&](const char* after) {
        // The document's counts are checked against a count of every cell in level_source, and the
        // panel's counts against the document's.
        EXPECT_EQ(form->document.counts(), countLevel(form->level_source)) << after;
        EXPECT_EQ(form->levelinfo->counts(), form->document.counts()) << after;
    };
    // Undo takes back only the ground row, which restores the counts seen after the player stroke.
    form->Undo1Click();
    EXPECT_EQ(form->levelinfo->counts(), (LevelCounts{1, 4, 1, 2, 3, 1, 2}));
    agree("undo");
    form->Redo1Click();
    agree("redo");
    chooseShape(Shape::fill);
    paint(cell::bomb, 30, 30);
    agree("fill");
    // The fixture's dialogs answer Discard, so any question about the changed level before a load
    // is answered that way.
    log.answer = EditorDialogs::Answer::Discard;
    // In the expected counts, the seven characters over the top-left corner give two players, two
    // diamonds, and one each of yellow, olive and bomb.
    load(writePicture(QStringLiteral("counted.bmp"), levelPicture(overlay(templateRows(), 0, 0, {"@@**YOb"}))));
    EXPECT_EQ(form->levelinfo->counts(), (LevelCounts{2, 2, 1, 1, 1, 0, 0}));
    agree("load");
}

TEST_F(EditorToolsView, TheCountsSpeakBothLanguagesInTheTooltip)
{
    paint(cell::diamond, 5, 5);
    paint(cell::player, 6, 5);
    const QString english = form->levelinfo->tipText();
    EXPECT_EQ(english, QStringLiteral("(x, y): the cell under the pointer\nPlayers: 1\nDiamonds: 1\nYellow enemies: 0\nOlive enemies: 0\nBombs: 0\n"
                                      "Boxes with bombs: 0\nAdditional lives: 0"));
    // The same counts must be kept, with only the labels translated.
    form->Russian1Click();
    EXPECT_EQ(form->levelinfo->tipText(),
              QStringLiteral("(x, y): клетка под указателем\nИгроки: 1\nАлмазы: 1\nЖёлтые враги: 0\nОливковые враги: 0\nБомбы: 0\n"
                             "Ящики с бомбами: 0\nДополнительные жизни: 0"));
    // The panel sits in the free room under the tools and moves nothing.
    EXPECT_EQ(form->levelinfo->geometry(), QRect(496, 257, 82, 40));
    // The panel runs from y 257 to 296, which leaves it clear of the status label that starts at y
    // 312.
    EXPECT_EQ(form->statuslabel->geometry(), QRect(496, 312, 78, 13));
}

// 1 to 9, 0, - and = select the tools in the order of the buttons; the hint names the key.
TEST_F(EditorToolsView, EachToolHasAKeyNamedInItsHint)
{
    form->activateWindow();
    // Key clicks reach the form only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const char keys[] = "1234567890-=";
    // The loop walks from the last tool to the first, so keys[i] is the key of tools[i]: '=' is
    // tried first and '1' last.
    for (int i = int(tools.size()) - 1; i >= 0; --i) {
        const Tool& tool = tools[std::size_t(i)];
        QTest::keyClick(form.get(), keys[i]);
        EXPECT_TRUE(form->toolButton(tool.kind)->isChecked()) << tool.hintEnglish;
        EXPECT_EQ(form->toolcolor, tool.colour()) << tool.hintEnglish;
        // The marker frames the selected button, above it.
        EXPECT_EQ(form->toolmarker->geometry(), form->toolButton(tool.kind)->geometry()) << tool.hintEnglish;
        EXPECT_TRUE(form->toolmarker->isVisible());
        // The hint is a KeyHint child of the button, and it builds its text from the button's
        // tooltip plus a line naming the key.
        const auto* hint = form->toolButton(tool.kind)->findChild<KeyHint*>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(form->toolButton(tool.kind)->toolTip()),
                  QString::fromUtf8(tool.hintEnglish) + QStringLiteral("\nKey: ") + QChar::fromLatin1(keys[i]));
    }
    form->Russian1Click();
    const auto* hint = form->stone->findChild<KeyHint*>();
    // The stone is the fourth tool, so its key is 4 and the label switches to the Russian word.
    EXPECT_EQ(hint->text(form->stone->toolTip()), QStringLiteral("Камень\nКлавиша: 4"));
}

// The frame stands out on a light theme and a dark one: its amber band is far
// from the button's face either way, and the tool's picture stays clear.
TEST_F(EditorToolsView, TheSelectedToolIsFramedOnLightAndDarkThemes)
{
    struct Theme {
        const char* name;
        QColor window, button;
    };
    const Theme themes[] = {{"light", QColor(239, 239, 239), QColor(246, 246, 246)},
                            {"dark", QColor(42, 42, 42), QColor(53, 53, 53)}};
    // This is the sum of the channel differences, from 0 to 765. For example, amber (255, 176, 0)
    // against the light button (246, 246, 246) gives 9 + 70 + 246 = 325.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (const Theme& theme : themes) {
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, theme.window);
        palette.setColor(QPalette::Button, theme.button);
        form->setPalette(palette);
        selectTool(cell::bomb);
        // The central widget is grabbed, not the button, so the marker drawn above the buttons
        // appears in the shot.
        const QImage shot = form->centralWidget()->grab().toImage();
        const QRect b = form->bomb->geometry();
        // Two pixels in from the button's left edge lie on the amber band, while the edge pixel
        // itself is the dark outline checked below.
        const QColor band = shot.pixelColor(b.left() + 2, b.center().y());
        EXPECT_EQ(band, QColor(255, 176, 0)) << theme.name;
        EXPECT_EQ(shot.pixelColor(b.left(), b.center().y()), QColor(20, 20, 20)) << theme.name;
        EXPECT_GE(distance(band, theme.button), 250) << theme.name;
        // The closest case is the light window (239, 239, 239): 16 + 63 + 239 = 318, which is
        // still above 250.
        EXPECT_GE(distance(band, theme.window), 250) << theme.name;
        // The button grabbed on its own has no frame; matching centre pixels show that the frame
        // leaves the middle of the picture uncovered.
        const QImage plain = form->bomb->grab().toImage();
        EXPECT_EQ(shot.pixelColor(b.center()), plain.pixelColor(plain.rect().center()))
            << theme.name << ": the picture is covered";
        // No other button is framed.
        const QRect other = form->box->geometry();
        // The same spot on the box button must not be amber, since only the selected tool is
        // framed.
        EXPECT_NE(shot.pixelColor(other.left() + 2, other.center().y()), band) << theme.name;
    }
}

TEST_F(EditorToolsView, TheEditMenuStandsBetweenLanguageAndAbout)
{
    const QList<QAction*> bar = form->menuBar()->actions();
    // At least four entries are needed, so the indexes below can be compared.
    ASSERT_GE(bar.size(), 4);
    const int language = int(bar.indexOf(form->Language1->menuAction()));
    const int edit = int(bar.indexOf(form->Edit1->menuAction()));
    EXPECT_EQ(bar.indexOf(form->N1->menuAction()), 0);
    EXPECT_EQ(language, 1);
    EXPECT_GT(edit, language);
    // N3 is looked up as a bar action itself, not through a menuAction().
    EXPECT_GT(bar.indexOf(form->N3), edit);

    struct Text {
        // A pointer to member lets one table name each menu item, which is then read back from the
        // form.
        QAction* TForm1::*item;
        const char* english;
        const char* russian;
        QKeySequence key;
    };
    const Text texts[] = {
        {&TForm1::Undo1, "Undo", "Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {&TForm1::Redo1, "Redo", "Повторить", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {&TForm1::Freehand1, "Freehand", "От руки", QKeySequence(Qt::Key_F)},
        {&TForm1::Line1, "Line", "Линия", QKeySequence(Qt::Key_L)},
        {&TForm1::Rectangle1, "Rectangle", "Прямоугольник", QKeySequence(Qt::Key_R)},
        {&TForm1::Filledrectangle1, "Filled rectangle", "Закрашенный прямоугольник", QKeySequence(Qt::SHIFT | Qt::Key_R)},
        {&TForm1::Fill1, "Fill", "Заливка", QKeySequence(Qt::Key_B)},
        {&TForm1::Pickkind1, "Pick the kind under the pointer", "Взять элемент под указателем", QKeySequence(Qt::Key_I)},
        {&TForm1::Makeroom1, "Make room for all kinds", "Место для всех элементов", QKeySequence()},
    };
    // English comes back after Russian, which checks that switching back restores every text and
    // that no shortcut changes with the language.
    for (bool english : {true, false, true}) {
        english ? form->English1Click() : form->Russian1Click();
        EXPECT_EQ(form->Edit1->title(), english ? QStringLiteral("Edit") : QStringLiteral("Правка"));
        for (const Text& t : texts) {
            QAction* item = form.get()->*t.item;
            EXPECT_EQ(item->text(), QString::fromUtf8(english ? t.english : t.russian));
            EXPECT_EQ(item->shortcut(), t.key) << t.english;
        }
    }
    // value(1) returns an empty sequence when Redo has only one shortcut, so a missing second key
    // fails the check instead of reading past the list.
    EXPECT_EQ(form->Redo1->shortcuts().value(1), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(form->Edit1->font().family(), QStringLiteral("DejaVu Sans"));
}

// Two commands on one key would leave both dead (Qt calls the key ambiguous).
TEST_F(EditorToolsView, NoKeyIsTakenTwice)
{
    // This maps each key's text to the text of the first action seen with it, so a second owner
    // can be named in the failure.
    QMap<QString, QString> owner;
    for (QAction* action : form->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            const QString name = key.toString();
            EXPECT_FALSE(owner.contains(name)) << name.toStdString() << ": " << owner.value(name).toStdString()
                                               << " and " << action->text().toStdString();
            owner.insert(name, action->text());
        }
    // At least 12 + 3 + 5 + 1 + 1 = 22 distinct keys are required.
    EXPECT_GE(owner.size(), 12 + 3 + 5 + 1 + 1);   // tools, undo and redo, shapes, Esc, the picker
}

// The key I and Alt + click take the kind a cell shows as the tool, on the
// ring too; nothing is painted and nothing becomes an undo step.
TEST_F(EditorToolsView, ThePickerTakesTheKindUnderThePointer)
{
    Rows rows = withCells(templateRows(), {{10, 10}}, '*');
    rows = withCells(rows, {{12, 10}}, 'Y');
    rows = withCells(rows, {{14, 10}}, '?');
    load(writePicture(QStringLiteral("pick.bmp"), levelPicture(rows)));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Case {
        const char* how;
        CellPos at;
        cell::Kind kind;
    };
    const Case cases[] = {
        {"key", {10, 10}, cell::diamond}, {"alt", {12, 10}, cell::yenemy},
        {"key", {14, 10}, cell::ground},   // a colour outside the table shows ground
        {"alt", {0, 0}, cell::rwall},      {"key", {59, 20}, cell::rwall},
        {"alt", {30, 30}, cell::ground},   {"key", {12, 10}, cell::yenemy},
    };
    // No case expects stone, so a pick that changed nothing would leave stone checked and fail.
    selectTool(cell::stone);
    for (const Case& c : cases) {
        const QPoint at(c.at.x * 8 + 4, c.at.y * 8 + 4);
        move(at.x(), at.y());
        if (std::string(c.how) == "key")
            QTest::keyClick(form.get(), Qt::Key_I);
        else
            QTest::mouseClick(form->level, Qt::LeftButton, Qt::AltModifier, at);
        EXPECT_TRUE(form->toolButton(c.kind)->isChecked()) << c.how << " at " << c.at.x << ", " << c.at.y;
        EXPECT_EQ(form->toolcolor, cell::colour(c.kind)) << c.how;
    }
    // Picking must leave the cells, the modified flag and the undo history untouched.
    EXPECT_TRUE(sameRows(levelRows(), rows));
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->Undo1->isEnabled());

    // From the menu the pointer is off the level: the next click picks, the
    // one after it paints.
    QEvent leave(QEvent::Leave);
    // The pointer is moved off the level first, so the menu command cannot pick at once and waits
    // for a click.
    QApplication::sendEvent(form->level, &leave);
    form->Pickkind1->trigger();
    EXPECT_EQ(form->level->cursor().shape(), Qt::CrossCursor);
    // This click picks the diamond at (10, 10) and restores the arrow cursor without painting.
    click(10 * 8 + 4, 10 * 8 + 4);
    EXPECT_TRUE(form->diamond->isChecked());
    EXPECT_EQ(form->level->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(sameRows(levelRows(), rows));
    // The click after the pick paints with the picked diamond.
    click(20 * 8 + 4, 20 * 8 + 4);
    EXPECT_TRUE(sameRows(levelRows(), withCells(rows, {{20, 20}}, '*')));
    // Esc drops a pick asked for.
    QApplication::sendEvent(form->level, &leave);
    form->Pickkind1->trigger();
    // After Esc the cursor is an arrow again, and the next click paints with the diamond still
    // selected instead of picking.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(form->level->cursor().shape(), Qt::ArrowCursor);
    click(21 * 8 + 4, 20 * 8 + 4);
    EXPECT_TRUE(sameRows(levelRows(), withCells(rows, {{20, 20}, {21, 20}}, '*')));
}
