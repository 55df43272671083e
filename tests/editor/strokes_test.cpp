// Freehand strokes without gaps: every cell on the line between two
// successive mouse positions is painted where it lies inside the bounds.
#include <QLabel>

#include "editorfixture.h"
#include "levelinfo.h"
#include "strokeline.h"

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

// Each segment between two successive positions is painted where it lies
// inside the bounds: a stroke that leaves paints up to the edge, and one
// that comes back paints on from the edge. A press outside paints nothing;
// the stroke's line starts at its first position inside.
TEST_F(EditorStrokes, LeavingAndReenteringPaintsToAndFromTheEdge)
{
    struct Case {
        const char* name;
        std::vector<QPoint> positions;   // press, moves, release at the last
        Cells painted;
    };
    auto column = [](int x, int from, int to) {
        Cells cells;
        for (int y = from; y <= to; ++y) cells.push_back({x, y});
        return cells;
    };
    auto plus = [](Cells a, const Cells& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"out at the left and back", {{44, 100}, {3, 100}, {3, 200}, {36, 200}},
         {{1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {1, 25}, {2, 25}, {3, 25}, {4, 25}}},
        {"out at the bottom and back further on", {{100, 290}, {100, 318}, {140, 318}, {140, 300}, {156, 300}},
         {{12, 36}, {12, 37}, {12, 38}, {17, 38}, {17, 37}, {18, 37}, {19, 37}}},
        // Pressed on the ring: the jump in paints from the edge on, no gap.
        {"from the ring into the field", {{4, 4}, {36, 36}, {52, 36}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 4}}},
        // Back in from (25, 50): the segment meets row 38 at x = 26.6.
        {"off the picture and back", {{200, 100}, {200, 400}, {240, 100}},
         plus(column(25, 12, 38), lineCells({27, 38}, {30, 12}))},
        {"a press on the ring, then in", {{476, 100}, {460, 100}, {452, 100}}, {{58, 12}, {57, 12}, {56, 12}}},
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
        EXPECT_TRUE(sameRows(shownRows(), expected)) << c.name;
    }
}

// The stroke that stopped short: pressed on (10, 20), quickly to (40, 20),
// past the right edge, down and back along row 24: both rows are painted to
// column 58, the ring stays.
TEST_F(EditorStrokes, AFastStrokePastTheRightEdgePaintsToColumn58)
{
    selectTool(cell::rwall);
    const int positions[][2] = {{10, 20}, {40, 20}, {66, 20}, {66, 24}, {40, 24}, {10, 24}};
    press(positions[0][0] * 8 + 4, positions[0][1] * 8 + 4);
    for (const auto& p : positions) move(p[0] * 8 + 4, p[1] * 8 + 4);
    release(10 * 8 + 4, 24 * 8 + 4);
    Rows expected = templateRows();
    for (int y : {20, 24})
        for (int x = 10; x <= 58; ++x) expected[std::size_t(y)][std::size_t(x)] = '#';
    EXPECT_TRUE(sameRows(levelRows(), expected));
    EXPECT_TRUE(sameRows(shownRows(), expected));
    EXPECT_EQ(form->document.history().depth(), 1u);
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
