// Lines, rectangles and fills from the Edit menu: their cells, the preview
// while the button is held, Esc, and the player tool's one player.
#include <QAction>
#include <QActionGroup>
#include <QTest>
#include <algorithm>

#include "editorfixture.h"
#include "levelinfo.h"

namespace {

using Rows = std::vector<std::string>;

}  // namespace

using EditorShapes = EditorFixture;

TEST_F(EditorShapes, EachShapePaintsItsCells)
{
    struct Case {
        Shape shape;
        CellPos from, to;
        Rows block;   // at the top-left corner of from and to
    };
    const Case cases[] = {
        {Shape::line, {3, 3}, {8, 5}, {"oo    ", "  oo  ", "    oo"}},
        {Shape::rectangle, {3, 3}, {7, 6}, {"ooooo", "o...o", "o...o", "ooooo"}},
        {Shape::rectangle, {7, 6}, {3, 3}, {"ooooo", "o...o", "o...o", "ooooo"}},
        {Shape::filledRectangle, {7, 3}, {3, 5}, {"ooooo", "ooooo", "ooooo"}},
        {Shape::rectangle, {4, 4}, {4, 7}, {"o", "o", "o", "o"}},
        {Shape::freehand, {3, 3}, {6, 3}, {"oooo"}},
    };
    selectTool(cell::stone);
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        form->Newlevel1Click();
        chooseShape(c.shape);
        drag(c.from, c.to);
        Rows block = c.block;
        for (std::string& row : block)
            for (char& ch : row)
                if (ch == ' ') ch = '.';
        const Rows expected = overlay(templateRows(), std::min(c.from.x, c.to.x), std::min(c.from.y, c.to.y), block);
        EXPECT_TRUE(sameRows(levelRows(), expected)) << "shape " << int(c.shape);
        EXPECT_TRUE(sameRows(shownRows(), expected)) << "shape " << int(c.shape);
        EXPECT_EQ(form->document.history().depth(), 1u) << "one step per shape";
    }
}

// Beyond the bounds a shape reaches to the nearest cell inside: the ring stays.
TEST_F(EditorShapes, AShapeDraggedBeyondTheBoundsStopsAtThem)
{
    selectTool(cell::fwall);
    chooseShape(Shape::filledRectangle);
    press(55 * 8 + 4, 36 * 8 + 4);
    move(479, 330);
    release(479, 330);
    EXPECT_TRUE(sameRows(levelRows(), overlay(templateRows(), 55, 36, {"%%%%", "%%%%", "%%%%"})));
    // A press outside the bounds starts no shape.
    const std::size_t steps = form->document.history().depth();
    press(3, 3);
    move(100, 100);
    release(100, 100);
    EXPECT_EQ(form->document.history().depth(), steps);
    EXPECT_TRUE(sameRows(levelRows(), overlay(templateRows(), 55, 36, {"%%%%", "%%%%", "%%%%"})));
}

TEST_F(EditorShapes, ThePreviewShowsWhileTheButtonIsHeldAndEscDropsIt)
{
    const Rows line = overlay(templateRows(), 10, 10, {"******"});
    struct Case {
        const char* name;
        bool escape;
        Rows after;
    };
    const Case cases[] = {{"released", false, line}, {"Esc, then released", true, templateRows()}};
    selectTool(cell::diamond);
    chooseShape(Shape::line);
    log.answer = EditorDialogs::Answer::Discard;
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        form->Newlevel1Click();
        press(10 * 8 + 4, 10 * 8 + 4);
        move(20 * 8 + 4, 10 * 8 + 4);
        move(15 * 8 + 4, 10 * 8 + 4);   // the preview follows the pointer back
        EXPECT_TRUE(sameRows(levelRows(), templateRows())) << c.name << ": the level waits for the release";
        EXPECT_TRUE(sameRows(shownRows(), line)) << c.name;
        if (c.escape) {
            QTest::keyClick(form.get(), Qt::Key_Escape);
            EXPECT_TRUE(sameRows(shownRows(), templateRows())) << c.name;
            move(18 * 8 + 4, 10 * 8 + 4);   // nothing follows any more
        }
        release(15 * 8 + 4, 10 * 8 + 4);
        EXPECT_TRUE(sameRows(levelRows(), c.after)) << c.name;
        EXPECT_TRUE(sameRows(shownRows(), c.after)) << c.name;
        EXPECT_EQ(form->modified(), !c.escape) << c.name;
        EXPECT_EQ(form->document.history().depth(), c.escape ? 0u : 1u) << c.name;
    }
}

// With the player tool every shape places one player, at its last cell (the
// cell clicked for a fill); the player there before becomes ground.
TEST_F(EditorShapes, WithThePlayerToolEachShapePlacesOnePlayer)
{
    const Shape shapes[] = {Shape::freehand, Shape::line, Shape::rectangle, Shape::filledRectangle, Shape::fill};
    log.answer = EditorDialogs::Answer::Discard;
    for (const Shape s : shapes) {
        form->Newlevel1Click();
        paint(cell::player, 30, 30);
        chooseShape(s);
        const CellPos last = s == Shape::fill ? CellPos{5, 5} : CellPos{9, 7};
        drag({5, 5}, last);
        // A freehand stroke leaves ground on the cells it crossed: they held ground already.
        const Rows expected = withCells(templateRows(), {last}, '@');
        EXPECT_TRUE(sameRows(levelRows(), expected)) << "shape " << int(s);
        EXPECT_TRUE(sameRows(shownRows(), levelRows())) << "shape " << int(s);
        EXPECT_EQ(form->levelinfo->counts().players, 1) << "shape " << int(s);
        chooseShape(Shape::freehand);
    }
}

// Fill: the 4-connected region of the clicked cell's colour, inside the bounds.
TEST_F(EditorShapes, FillPaintsTheRegionOfTheClickedCell)
{
    struct Case {
        const char* name;
        Rows before;
        CellPos at;
        Rows after;
    };
    // Ground in a walled room; stones with a hole, next to another hole only
    // by a corner, which a 4-connected fill does not cross; an island.
    const Rows room = overlay(templateRows(), 2, 2, {"%%%%%%", "%....%", "%.%%.%", "%.%..%", "%%%%%%"});
    // A level whose ring is ground: the fill reaches up to it, never onto it.
    Rows ringOfGround = templateRows();
    for (std::string& row : ringOfGround) row.assign(60, '.');
    const Rows unknown = overlay(templateRows(), 20, 20, {"???", "?*?", "???"});
    const Case cases[] = {
        {"inside a room", room, {3, 3}, overlay(room, 2, 2, {"%%%%%%", "%****%", "%*%%*%", "%*%**%", "%%%%%%"})},
        {"corners do not connect", overlay(templateRows(), 10, 10, {"oooo", "o.oo", "oo.o", "oooo"}), {11, 11},
         overlay(templateRows(), 10, 10, {"oooo", "o*oo", "oo.o", "oooo"})},
        {"an island", overlay(templateRows(), 30, 20, {"oo", "oo"}), {31, 21},
         overlay(templateRows(), 30, 20, {"**", "**"})},
        {"a region touching the ring", ringOfGround, {30, 30}, [&] {
             Rows r = ringOfGround;
             for (int y = 1; y <= 38; ++y) r[std::size_t(y)].replace(1, 58, std::string(58, '*'));
             return r;
         }()},
        {"a colour outside the table", unknown, {20, 20}, overlay(unknown, 20, 20, {"***", "***", "***"})},
        {"a one-cell region", unknown, {21, 21}, unknown},
    };
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        load(writePicture(QStringLiteral("fill.bmp"), levelPicture(c.before)));
        ASSERT_TRUE(sameRows(levelRows(), c.before)) << c.name;
        selectTool(cell::diamond);
        chooseShape(Shape::fill);
        click(c.at.x * 8 + 4, c.at.y * 8 + 4);
        EXPECT_TRUE(sameRows(levelRows(), c.after)) << c.name;
        Rows shown = c.after;   // a colour outside the table shows as ground
        for (std::string& row : shown) std::replace(row.begin(), row.end(), '?', '.');
        EXPECT_TRUE(sameRows(shownRows(), shown)) << c.name;
        EXPECT_TRUE(form->modified()) << c.name;
        chooseShape(Shape::freehand);
    }
}

TEST_F(EditorShapes, TheEditMenuChecksOneShapeAndKeysChooseThem)
{
    struct Case {
        QKeySequence key;
        Shape shape;
        QAction* TForm1::*item;
    };
    const Case cases[] = {
        {QKeySequence(Qt::Key_L), Shape::line, &TForm1::Line1},
        {QKeySequence(Qt::Key_R), Shape::rectangle, &TForm1::Rectangle1},
        {QKeySequence(Qt::SHIFT | Qt::Key_R), Shape::filledRectangle, &TForm1::Filledrectangle1},
        {QKeySequence(Qt::Key_B), Shape::fill, &TForm1::Fill1},
        {QKeySequence(Qt::Key_F), Shape::freehand, &TForm1::Freehand1},
    };
    EXPECT_EQ(form->shape, Shape::freehand);
    EXPECT_TRUE(form->Freehand1->isChecked());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        QTest::keySequence(form.get(), c.key);
        EXPECT_EQ(form->shape, c.shape) << c.key.toString().toStdString();
        EXPECT_TRUE((form.get()->*c.item)->isChecked()) << c.key.toString().toStdString();
        int checked = 0;
        for (QAction* a : form->shapeGroup->actions()) checked += a->isChecked();
        EXPECT_EQ(checked, 1);
    }
    // Choosing the shape that carries the mark keeps it: the item stays checked.
    form->Freehand1->trigger();
    EXPECT_TRUE(form->Freehand1->isChecked());
    EXPECT_EQ(form->shape, Shape::freehand);
}
