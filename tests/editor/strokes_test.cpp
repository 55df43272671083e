// Freehand strokes without gaps: every cell on the line between two
// successive mouse positions inside the bounds is painted.
#include <QLabel>

#include "editorfixture.h"
#include "levelinfo.h"

namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<CellPos>;

}  // namespace

using EditorStrokes = EditorFixture;

// One press, one move, one release: the cells of the line between them.
TEST_F(EditorStrokes, AFastDragPaintsTheWholeLine)
{
    struct Case {
        const char* name;
        CellPos from, to;
        Cells painted;
    };
    const Case cases[] = {
        {"horizontal", {3, 5}, {9, 5}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {"horizontal, leftwards", {9, 5}, {6, 5}, {{9, 5}, {8, 5}, {7, 5}, {6, 5}}},
        {"vertical", {4, 30}, {4, 34}, {{4, 30}, {4, 31}, {4, 32}, {4, 33}, {4, 34}}},
        {"diagonal", {10, 10}, {14, 6}, {{10, 10}, {11, 9}, {12, 8}, {13, 7}, {14, 6}}},
        {"shallow", {2, 2}, {8, 4}, {{2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 4}, {8, 4}}},
        {"steep", {3, 2}, {5, 9}, {{3, 2}, {3, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 8}, {5, 9}}},
        {"shallow, up and left", {10, 10}, {4, 7}, {{10, 10}, {9, 10}, {8, 9}, {7, 9}, {6, 8}, {5, 8}, {4, 7}}},
        {"one cell", {20, 20}, {20, 20}, {{20, 20}}},
        {"across the field", {1, 38}, {58, 38}, [] {
             Cells row;
             for (int x = 1; x <= 58; ++x) row.push_back({x, 38});
             return row;
         }()},
    };
    selectTool(cell::stone);
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        form->Newlevel1Click();
        drag(c.from, c.to);
        const Rows expected = withCells(templateRows(), c.painted, 'o');
        EXPECT_TRUE(sameRows(levelRows(), expected)) << c.name;
        EXPECT_TRUE(sameRows(shownRows(), expected)) << c.name;
    }
}

// A position outside the bounds paints nothing and breaks the line; the
// stroke goes on from the first position back inside, as a press outside does.
TEST_F(EditorStrokes, LeavingAndReenteringTheBoundsBreaksTheLine)
{
    struct Case {
        const char* name;
        std::vector<QPoint> positions;   // press, moves, release at the last
        Cells painted;
    };
    const Case cases[] = {
        {"out at the left and back", {{44, 100}, {3, 100}, {3, 200}, {36, 200}},
         {{5, 12}, {4, 25}}},
        {"out at the bottom and back further on", {{100, 290}, {100, 318}, {140, 318}, {140, 300}, {156, 300}},
         {{12, 36}, {17, 37}, {18, 37}, {19, 37}}},
        {"from the ring into the field", {{4, 4}, {36, 36}, {52, 36}}, {{4, 4}, {5, 4}, {6, 4}}},
        {"off the picture and back", {{200, 100}, {200, 400}, {240, 100}}, {{25, 12}, {30, 12}}},
    };
    selectTool(cell::bomb);
    log.answer = EditorDialogs::Answer::Discard;
    for (const Case& c : cases) {
        form->Newlevel1Click();
        const auto& p = c.positions;
        press(p.front().x(), p.front().y());
        for (std::size_t i = 1; i < p.size(); ++i) move(p[i].x(), p[i].y());
        release(p.back().x(), p.back().y());
        const Rows expected = withCells(templateRows(), c.painted, 'b');
        EXPECT_TRUE(sameRows(levelRows(), expected)) << c.name;
    }
}

// Dragged fast, the player still leaves ground on every cell it crossed and
// ends as the one player on the stroke's last cell.
TEST_F(EditorStrokes, APlayerStrokeEndsOnItsLastCellWithGroundBehind)
{
    Rows rows = overlay(templateRows(), 5, 8, {"**x**"});
    rows = withCells(rows, {{30, 30}}, '@');
    load(writePicture(QStringLiteral("crossed.bmp"), levelPicture(rows)));
    selectTool(cell::player);
    drag({4, 8}, {11, 8});
    const Rows expected = withCells(withCells(templateRows(), {{11, 8}}, '@'), {{30, 30}}, '.');
    EXPECT_TRUE(sameRows(levelRows(), expected));
    EXPECT_TRUE(sameRows(shownRows(), expected));
    EXPECT_EQ(form->levelinfo->counts().players, 1);
}

// A slow drag, with a move in every cell, paints exactly the cells under the pointer.
TEST_F(EditorStrokes, ASlowDragPaintsTheCellsUnderThePointer)
{
    selectTool(cell::diamond);
    press(8 * 8 + 1, 100);
    for (int X = 8 * 8 + 1; X <= 14 * 8 + 7; X += 3) move(X, 100);
    release(14 * 8 + 7, 100);
    EXPECT_TRUE(sameRows(levelRows(), overlay(templateRows(), 8, 12, {"*******"})));
}
