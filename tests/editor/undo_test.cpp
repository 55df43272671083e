// Undo and redo: one step per stroke or shape, "Modified" following the
// position against the saved state, and a fresh history for each level.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "editorfixture.h"
#include "levelinfo.h"

namespace {

using Rows = std::vector<std::string>;

}  // namespace

using EditorUndo = EditorFixture;

// Each case starts from a loaded level with a player. Ops: 'p' paints a
// diamond stroke on the next cell of row 5, 'u' undo, 'r' redo, 's' Save
// level, 'n' New level, 'l' loads the file again. After each op the
// expected "Modified" ('M' shown, '-' hidden); at the end the number of the
// strokes' cells on the level, and whether undo and redo are offered.
TEST_F(EditorUndo, SequencesOfStrokesUndoRedoAndSaves)
{
    struct Case {
        const char* ops;
        const char* modified;
        int cellsAtEnd;
        bool canUndo, canRedo;
    };
    const Case cases[] = {
        {"pu", "M-", 0, false, true},
        {"ppuu", "MMM-", 0, false, true},
        {"ppuur", "MMM-M", 1, true, true},
        {"ppuurr", "MMM-MM", 2, true, false},
        {"uuurr", "-----", 0, false, false},   // nothing to undo or redo
        {"psu", "M-M", 0, false, true},
        {"psur", "M-M-", 1, true, false},       // back at the saved state
        {"pspuu", "M-M-M", 0, false, true},
        {"psupu", "M-MMM", 0, false, true},     // the saved state cannot come back
        {"ppsuuurr", "MM-MMMM-", 2, true, false},
        {"ppn", "MM-", 0, false, false},        // New level: a fresh history
        {"pspl", "M-M-", 1, false, false},      // Load level: a fresh history
        {"pupr", "M-MM", 1, true, false},       // a new step drops the one to redo
    };
    const Rows start = withCells(templateRows(), {{30, 30}}, '@');
    for (const Case& c : cases) {
        log.answer = EditorDialogs::Answer::Discard;
        const QString saved = writePicture(QStringLiteral("saved.bmp"), levelPicture(start));
        load(saved);
        std::vector<CellPos> painted;   // the strokes done, in order
        int next = 1;
        std::string shown;
        for (const char* op = c.ops; *op; ++op) {
            switch (*op) {
            case 'p':
                paint(cell::diamond, next, 5);
                painted.resize(form->document.history().position() - 1);
                painted.push_back({next++, 5});
                break;
            case 'u':
                form->Undo1Click();
                break;
            case 'r':
                form->Redo1Click();
                break;
            case 's':
                form->Savelevel1Click();
                break;
            case 'n':
                form->Newlevel1Click();
                painted.clear();
                break;
            case 'l':
                load(saved);
                break;
            }
            shown += form->modified() ? 'M' : '-';
            EXPECT_EQ(form->statuslabel->isVisible(), form->modified()) << c.ops;
        }
        const std::string row = levelRows()[5];
        const auto cells = std::count(row.begin(), row.end(), '*');
        EXPECT_EQ(shown, c.modified) << c.ops;
        EXPECT_EQ(cells, c.cellsAtEnd) << c.ops;
        // The level holds exactly the strokes up to the position.
        if (std::string(c.ops).find_first_of("nl") == std::string::npos) {
            const std::vector<CellPos> done(painted.begin(), painted.begin() + long(form->document.history().position()));
            EXPECT_TRUE(sameRows(levelRows(), withCells(start, done, '*'))) << c.ops;
        }
        EXPECT_TRUE(sameRows(shownRows(), levelRows())) << c.ops;
        EXPECT_EQ(form->Undo1->isEnabled(), c.canUndo) << c.ops;
        EXPECT_EQ(form->Redo1->isEnabled(), c.canRedo) << c.ops;
        EXPECT_TRUE(log.messages.isEmpty()) << c.ops;
        log.messages.clear();
    }
}

// Each stroke or shape is one step, however many cells it changed; undoing
// a player stroke brings back the player where it stood and what it crossed.
TEST_F(EditorUndo, OneStepPerStrokeOrShape)
{
    Rows rows = overlay(templateRows(), 10, 10, {"*o*b"});
    rows = withCells(rows, {{40, 30}}, '@');
    load(writePicture(QStringLiteral("crossed.bmp"), levelPicture(rows)));
    selectTool(cell::player);
    drag({9, 10}, {14, 10});
    ASSERT_EQ(form->document.history().depth(), 1u);
    chooseShape(Shape::fill);
    selectTool(cell::empty);
    click(30 * 8 + 4, 30 * 8 + 4);
    chooseShape(Shape::filledRectangle);
    selectTool(cell::stone);
    drag({2, 2}, {6, 6});
    ASSERT_EQ(form->document.history().depth(), 3u);
    form->Undo1Click();
    form->Undo1Click();
    EXPECT_TRUE(sameRows(levelRows(), withCells(templateRows(), {{14, 10}}, '@')));
    form->Undo1Click();
    EXPECT_TRUE(sameRows(levelRows(), rows));
    EXPECT_TRUE(sameRows(shownRows(), rows));
    EXPECT_EQ(form->levelinfo->counts().diamonds, 2);
    EXPECT_FALSE(form->modified());
}

TEST_F(EditorUndo, TheKeysUndoAndRedo)
{
    struct Case {
        QKeySequence key;
        int cellsAfter;
    };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 0},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 0},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 2},
    };
    paint(cell::bomb, 10, 10);
    paint(cell::bomb, 11, 10);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        QTest::keySequence(form.get(), c.key);
        const std::string row = levelRows()[10];
        const auto cells = std::count(row.begin(), row.end(), 'b');
        EXPECT_EQ(cells, c.cellsAfter) << c.key.toString().toStdString();
    }
}

// While a button is held the stroke is not a step yet: undo waits.
TEST_F(EditorUndo, UndoWaitsWhileAStrokeIsUnderWay)
{
    paint(cell::diamond, 10, 10);
    selectTool(cell::stone);
    press(20 * 8 + 4, 20 * 8 + 4);
    form->Undo1Click();
    release(20 * 8 + 4, 20 * 8 + 4);
    EXPECT_TRUE(sameRows(levelRows(), withCells(withCells(templateRows(), {{10, 10}}, '*'), {{20, 20}}, 'o')));
    form->Undo1Click();
    EXPECT_TRUE(sameRows(levelRows(), withCells(templateRows(), {{10, 10}}, '*')));
}

// The history keeps the steps within its byte limit, dropping the oldest;
// the saved state goes with them.
TEST(UndoHistoryLimit, TheOldestStepsGoFirst)
{
    const std::size_t oneStep = UndoHistory::stepBytes(UndoStep{std::vector<CellChange>(3), std::nullopt});
    UndoHistory history(oneStep * 4);
    for (int step = 0; step < 6; ++step) {
        history.begin();
        for (int cell = 0; cell < 3; ++cell) history.record(step * 3 + cell, Rgb{}, Rgb{1, 2, 3});
        history.end();
        EXPECT_LE(history.bytes(), oneStep * 4);
    }
    EXPECT_EQ(history.depth(), 4u);
    EXPECT_FALSE(history.atSaved());
    int undone = 0;
    while (const UndoStep* step = history.undo()) {
        EXPECT_EQ(step->cells.front().cell, (5 - undone) * 3);
        ++undone;
    }
    EXPECT_EQ(undone, 4);
    EXPECT_FALSE(history.atSaved()) << "the state before the first step was dropped";
}

// Within a step a cell keeps its first colour before and its last after.
TEST(UndoHistoryLimit, ACellChangedTwiceInAStepIsOneChange)
{
    UndoHistory history;
    history.begin();
    history.record(7, Rgb{1, 0, 0}, Rgb{2, 0, 0});
    history.record(7, Rgb{2, 0, 0}, Rgb{3, 0, 0});
    history.end();
    const UndoStep* step = history.undo();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->cells.size(), 1u);
    EXPECT_EQ(step->cells.front().before, (Rgb{1, 0, 0}));
    EXPECT_EQ(step->cells.front().after, (Rgb{3, 0, 0}));
}
