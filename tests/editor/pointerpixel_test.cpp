// The cell under the pointer on a screen scaled by k = 1 to 4: the first and
// the last real pixel of cells at the ring, in the middle and at the far
// edge, with the positions a mouse event brings (the widget's rounded to a
// whole logical pixel as Qt rounds it, the window's unrounded).
#include <cmath>
#include <gtest/gtest.h>

#include "cellgrid.h"
#include "editorfield.h"
#include "pointerpixel.h"

namespace {

using editorfield::cellSize;

// The widget's offset in its window (the level picture under the menu bar),
// in logical pixels: any whole numbers.
constexpr int offsetX = 8, offsetY = 31;

// The cell on one axis for real pixel `real` of the picture at scale k.
int cellOn(int real, int k, int offset)
{
    const double inWindow = double(offset * k + real) / k;
    const double widget = std::round(inWindow) - offset;   // as Qt hands it to the widget
    const int pixel = pointerPixel(widget, inWindow);
    return pixel >= 0 ? pixel / cellSize : -1;
}

TEST(PointerPixel, FirstAndLastRealPixelOfEveryKindOfCell)
{
    const struct {
        int cell;
        const char* where;
    } columns[] = {{0, "ring"}, {1, "first inside"}, {29, "middle"}, {30, "middle"}, {58, "last inside"}, {59, "far ring"}},
      rows[] = {{0, "ring"}, {1, "first inside"}, {19, "middle"}, {20, "middle"}, {38, "last inside"}, {39, "far ring"}};
    for (int k = 1; k <= 4; ++k) {
        const int cellReal = cellSize * k;
        for (const auto& c : columns)
            for (int real : {c.cell * cellReal, c.cell * cellReal + cellReal - 1})
                EXPECT_EQ(cellOn(real, k, offsetX), c.cell) << "k " << k << ", x pixel " << real << ", " << c.where;
        for (const auto& r : rows)
            for (int real : {r.cell * cellReal, r.cell * cellReal + cellReal - 1})
                EXPECT_EQ(cellOn(real, k, offsetY), r.cell) << "k " << k << ", y pixel " << real << ", " << r.where;
    }
}

// Every real pixel of the picture, at every k, lies in the cell it belongs to.
TEST(PointerPixel, EveryRealPixelInItsOwnCell)
{
    for (int k = 1; k <= 4; ++k)
        for (int real = 0; real < editorfield::fieldWidth * cellSize * k; ++real)
            ASSERT_EQ(cellOn(real, k, offsetX), real / (cellSize * k)) << "k " << k << ", pixel " << real;
}

// A position with a fraction of its own (made by hand, or by a Qt that no
// longer rounds) is taken as it is, and a whole one on a whole window
// position too.
TEST(PointerPixel, PositionsThatAreNotRounded)
{
    EXPECT_EQ(pointerPixel(471.6, 471.6), 471);
    EXPECT_EQ(pointerPixel(7.5, 15.5), 7);
    EXPECT_EQ(pointerPixel(-0.25, 7.75), -1);
    EXPECT_EQ(pointerPixel(40, 48), 40);
    EXPECT_EQ(pointerPixel(0, 8), 0);
    // Rounded up from x.5 and x.75: the pixel before.
    EXPECT_EQ(pointerPixel(11, 19.5), 10);
    EXPECT_EQ(pointerPixel(11, 19.75), 10);
    EXPECT_EQ(pointerPixel(10, 18.25), 10);
    // Outside to the left or the top, while a button is held.
    EXPECT_EQ(pointerPixel(0, 7.5), -1);    // 7.5 in a window where the widget starts at 8
    EXPECT_EQ(pointerPixel(-1, 6.5), -2);
}

}  // namespace
