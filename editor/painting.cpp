// Drawing the level and painting it with the mouse.
#include "Unit1.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <cstring>

#include "bmpcodec.h"
#include "editorfield.h"
#include "levelview.h"

using namespace editorfield;

// Only the picture changes here: the caller repaints what it has changed, a
// whole redraw once at its end, a painting step in one rectangle.
void TForm1::drawitem(std::uint8_t col, std::uint8_t row, std::uint8_t x, std::uint8_t y)
{
    QImage& canvas = level->canvas();
    const int bytes = cellSize * 4;
    for (int line = 0; line < cellSize; ++line) {
        const uchar* from = Image1.constScanLine(row * cellSize + line) + col * bytes;
        std::memcpy(canvas.scanLine(y * cellSize + line) + x * bytes, from, std::size_t(bytes));
    }
}

void TForm1::fill()
{
    // A pixel outside a smaller picture is no colour of the table.
    const Rgb outside{1, 2, 3};
    process->show();
    // The bar advances without a forced repaint per column: the whole redraw
    // takes well under a millisecond, and sixty repaints made it ten times slower.
    process->setUpdatesEnabled(false);
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const Tile tile = tileOfColour(level_source.contains(x, y) ? level_source.pixel(x, y) : outside);
            drawitem(tile.col, tile.row, std::uint8_t(x), std::uint8_t(y));
        }
        process->setValue(x);
    }
    process->setValue(0);
    process->setUpdatesEnabled(true);
    process->hide();
    level->update();
}

// --- Tools and painting ---

void TForm1::toolClick(const Tool& tool)
{
    toolcolor = tool.colour();
    toolcol = tool.col;
    toolrow = tool.row;
}

void TForm1::levelMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mousepressed = true;
    paintCell(X, Y);
}

void TForm1::levelMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    if (mousepressed) paintCell(X, Y);
}

void TForm1::levelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // A finished stroke may have changed whether the proof still wins.
    if (mousepressed) checkProof();
    mousepressed = false;
}

void TForm1::paintCell(int X, int Y)
{
    if (X < firstX || X > lastX || Y < firstY || Y > lastY) return;
    const int x = X / cellSize, y = Y / cellSize;
    // Cells beyond the edge of a smaller picture cannot be painted: the
    // picture keeps its size.
    if (!level_source.contains(x, y) || !toolFits(x, y)) return;
    const PixelFormat& format = level_source.format();
    const Rgb lime = cell::colour(cell::player);
    // One repaint for the whole step: during a drag the old player stands
    // next to the new one, and one rectangle reaches the screen faster than two.
    QRect changed(x * cellSize, y * cellSize, cellSize, cellSize);
    if (toolcolor == lime) {
        // One player at most: the cell it leaves becomes ground.
        const Tool& groundTool = toolOf(cell::ground);
        const Rgb groundColour = storedColour(format, groundTool.colour());
        const int width = std::min(fieldWidth, level_source.width());
        const int height = std::min(fieldHeight, level_source.height());
        for (int cx = 0; cx < width; ++cx)
            for (int cy = 0; cy < height; ++cy)
                if (level_source.pixel(cx, cy) == lime) {
                    level_source.setPixel(cx, cy, groundColour);
                    drawitem(groundTool.col, groundTool.row, std::uint8_t(cx), std::uint8_t(cy));
                    changed |= QRect(cx * cellSize, cy * cellSize, cellSize, cellSize);
                }
    }
    drawitem(toolcol, toolrow, std::uint8_t(x), std::uint8_t(y));
    level->update(changed);
    // The picture holds what its own format can store of the colour.
    level_source.setPixel(x, y, storedColour(format, toolcolor));
    setModified(true);
}

void TForm1::setModified(bool flag)
{
    modified = flag;
    statuslabel->setVisible(flag);
}
