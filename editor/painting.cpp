// Drawing the level and painting it with the mouse: freehand strokes,
// lines, rectangles and fills, each one step of the undo history.
#include "Unit1.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <cstring>

#include "bmpcodec.h"
#include "editorfield.h"
#include "floodfill.h"
#include "levelcounts.h"
#include "levelinfo.h"
#include "levelview.h"
#include "paletteroom.h"
#include "strokeline.h"

using namespace editorfield;

namespace {

// The cells the mouse reaches: all but the outer ring.
constexpr CellRect reach{firstX / cellSize, firstY / cellSize, lastX / cellSize, lastY / cellSize};

bool inBounds(int X, int Y) { return X >= firstX && X <= lastX && Y >= firstY && Y <= lastY; }

CellPos cellAt(int X, int Y) { return {X / cellSize, Y / cellSize}; }

QRect cellRect(int x, int y) { return QRect(x * cellSize, y * cellSize, cellSize, cellSize); }

}  // namespace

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

// Cell (x, y) of the screen as the level holds it.
void TForm1::drawsource(int x, int y)
{
    // A pixel outside a smaller picture is no colour of the table.
    const Rgb outside{1, 2, 3};
    const Tile tile = tileOfColour(level_source.contains(x, y) ? level_source.pixel(x, y) : outside);
    drawitem(tile.col, tile.row, std::uint8_t(x), std::uint8_t(y));
}

void TForm1::fill()
{
    process->show();
    // The bar advances without a forced repaint per column: the whole redraw
    // takes well under a millisecond, and sixty repaints made it ten times slower.
    process->setUpdatesEnabled(false);
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) drawsource(x, y);
        process->setValue(x);
    }
    process->setValue(0);
    process->setUpdatesEnabled(true);
    process->hide();
    level->update();
    // The level is new or loaded: counted afresh.
    counts = countLevel(level_source);
    levelinfo->setCounts(counts);
}

// --- Tools and painting ---

void TForm1::toolClick(const Tool& tool)
{
    toolcolor = tool.colour();
    toolcol = tool.col;
    toolrow = tool.row;
}

void TForm1::putcell(int x, int y, Rgb c)
{
    // Cells beyond the edge of a smaller picture cannot be painted: the
    // picture keeps its size.
    if (x < 0 || y < 0 || x >= fieldWidth || y >= fieldHeight || !level_source.contains(x, y)) return;
    // A palette picture gets the colour in a free entry if it can (the tools
    // have made sure of it with toolFits; undo may bring back a colour whose
    // entry has been taken since). Otherwise the picture holds what its own
    // format can store of the colour.
    makeRoomFor(level_source, c);
    const Rgb stored = storedColour(level_source.format(), c);
    const Rgb before = level_source.pixel(x, y);
    history.record(x * fieldHeight + y, before, stored);
    counts.add(before, -1);
    counts.add(stored, 1);
    level_source.setPixel(x, y, stored);
    // The tile is the tool's whose colour was asked for, as freehand
    // painting draws it, also where the format stores a near colour.
    const Tile tile = tileOfColour(c);
    drawitem(tile.col, tile.row, std::uint8_t(x), std::uint8_t(y));
    dirty_ |= cellRect(x, y);
}

// Paint one cell with the selected tool; with the player tool every other
// player becomes ground first, so there is never more than one.
void TForm1::paintCell(CellPos c)
{
    if (!level_source.contains(c.x, c.y) || !toolFits(c.x, c.y)) return;
    const Rgb lime = cell::colour(cell::player);
    if (toolcolor == lime) {
        const Rgb groundColour = cell::colour(cell::ground);
        const int width = std::min(fieldWidth, level_source.width());
        const int height = std::min(fieldHeight, level_source.height());
        for (int cx = 0; cx < width; ++cx)
            for (int cy = 0; cy < height; ++cy)
                if (level_source.pixel(cx, cy) == lime) putcell(cx, cy, groundColour);
    }
    putcell(c.x, c.y, toolcolor);
    setModified(true);
}

void TForm1::levelMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mousepressed = true;
    // A second button during a stroke goes on with the same step.
    if (!history.isOpen()) history.begin();
    switch (shape) {
    case Shape::freehand:
        lastCell_.reset();
        strokeTo(X, Y);
        break;
    case Shape::fill:
        fillRegion(X, Y);
        break;
    default:
        beginShape(X, Y);
        break;
    }
    landChanges();
}

void TForm1::levelMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    levelinfo->setPointer(X >= 0 && Y >= 0 && X < fieldWidth * cellSize && Y < fieldHeight * cellSize
                              ? std::optional<CellPos>(cellAt(X, Y))
                              : std::nullopt);
    if (!mousepressed) return;
    if (shape == Shape::freehand)
        strokeTo(X, Y);
    else if (shapeStart_)
        previewShape(X, Y);
    landChanges();
}

void TForm1::levelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mousepressed = false;
    if (shapeStart_) endShape(X, Y);
    lastCell_.reset();
    const bool stroke = history.isOpen();
    history.end();
    landChanges();
    // A finished stroke may have changed whether the proof still wins.
    if (stroke) checkProof();
}

// A freehand stroke paints every cell on the line from the last position to
// this one while both lie inside the bounds; a position outside paints
// nothing and breaks the line, so the stroke goes on from the first
// position back inside.
void TForm1::strokeTo(int X, int Y)
{
    if (!inBounds(X, Y)) {
        lastCell_.reset();
        return;
    }
    const CellPos to = cellAt(X, Y);
    if (!lastCell_) {
        paintCell(to);
    } else {
        const std::vector<CellPos> cells = lineCells(*lastCell_, to);
        // The first cell is the last one of the previous step.
        for (std::size_t i = cells.size() > 1 ? 1 : 0; i < cells.size(); ++i) paintCell(cells[i]);
    }
    lastCell_ = to;
}

void TForm1::fillRegion(int X, int Y)
{
    if (!inBounds(X, Y)) return;
    const CellPos start = cellAt(X, Y);
    if (toolcolor == cell::colour(cell::player)) {
        paintCell(start);   // one player, on the cell clicked
        return;
    }
    if (!level_source.contains(start.x, start.y) || !toolFits(start.x, start.y)) return;
    for (const CellPos c : regionCells(level_source, start, reach)) putcell(c.x, c.y, toolcolor);
    setModified(true);
}

// --- Lines and rectangles: a preview while the button is held ---

void TForm1::beginShape(int X, int Y)
{
    if (!inBounds(X, Y)) return;
    shapeStart_ = cellAt(X, Y);
    previewShape(X, Y);
}

void TForm1::previewShape(int X, int Y)
{
    // Beyond the bounds the shape reaches to the nearest cell inside.
    shapeEnd_ = reach.clamp(cellAt(X, Y));
    // With the player tool a shape is one player, at its last cell.
    const bool player = toolcolor == cell::colour(cell::player);
    showPreview(player ? std::vector<CellPos>{shapeEnd_} : shapeCells(shape, *shapeStart_, shapeEnd_));
}

void TForm1::showPreview(const std::vector<CellPos>& cells)
{
    for (const CellPos c : preview_) {
        drawsource(c.x, c.y);
        dirty_ |= cellRect(c.x, c.y);
    }
    preview_.clear();
    for (const CellPos c : cells) {
        if (!level_source.contains(c.x, c.y)) continue;
        drawitem(toolcol, toolrow, std::uint8_t(c.x), std::uint8_t(c.y));
        dirty_ |= cellRect(c.x, c.y);
        preview_.push_back(c);
    }
}

void TForm1::endShape(int X, int Y)
{
    previewShape(X, Y);
    showPreview({});
    const CellPos start = *shapeStart_;
    shapeStart_.reset();
    if (toolcolor == cell::colour(cell::player)) {
        paintCell(shapeEnd_);
        return;
    }
    if (!toolFits(shapeEnd_.x, shapeEnd_.y)) return;
    for (const CellPos c : shapeCells(shape, start, shapeEnd_)) putcell(c.x, c.y, toolcolor);
    setModified(true);
}

void TForm1::cancelshape()
{
    if (!shapeStart_) return;
    shapeStart_.reset();
    showPreview({});
    landChanges();
}

// --- Undo and redo ---

void TForm1::applyStep(const std::vector<CellChange>& step, bool back)
{
    if (back)
        for (auto change = step.rbegin(); change != step.rend(); ++change)
            putcell(change->cell / fieldHeight, change->cell % fieldHeight, change->before);
    else
        for (const CellChange& change : step) putcell(change.cell / fieldHeight, change.cell % fieldHeight, change.after);
}

// Not while a button is held: the stroke under way is not a step yet.
void TForm1::Undo1Click()
{
    if (mousepressed) return;
    if (const std::vector<CellChange>* step = history.undo()) {
        applyStep(*step, true);
        checkProof();
    }
    landChanges();
}

void TForm1::Redo1Click()
{
    if (mousepressed) return;
    if (const std::vector<CellChange>* step = history.redo()) {
        applyStep(*step, false);
        checkProof();
    }
    landChanges();
}

void TForm1::landChanges()
{
    if (!dirty_.isEmpty()) {
        level->update(dirty_);
        dirty_ = QRect();
        levelinfo->setCounts(counts);
    }
    if (!history.isOpen()) setModified(!history.atSaved());
    Undo1->setEnabled(history.canUndo());
    Redo1->setEnabled(history.canRedo());
}

// A fresh level (new or loaded): nothing to undo, and it is the saved state.
void TForm1::freshHistory()
{
    history.clear();
    landChanges();
}

void TForm1::setModified(bool flag)
{
    // The level as it stands is the saved one: undoing back to it hides
    // "Modified" again.
    if (!flag) history.markSaved();
    modified = flag;
    statuslabel->setVisible(flag);
}
