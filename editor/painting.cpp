// Drawing the level and painting it with the mouse: the window turns the
// mouse into cells and hands freehand strokes, lines, rectangles and fills
// to the document, each one step of its undo history; it draws what changed.
#include "Unit1.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <cstring>

#include "editorfield.h"
#include "levelinfo.h"
#include "levelview.h"
#include "paletteroom.h"

using namespace editorfield;

namespace {

// The cells the mouse reaches, 8..471 x 8..311 in pixels: all but the outer ring.
constexpr CellRect reach = LevelDocument::reach;
static_assert(reach.left * cellSize == firstX && reach.right * cellSize + cellSize - 1 == lastX &&
              reach.top * cellSize == firstY && reach.bottom * cellSize + cellSize - 1 == lastY);

// Rounded down also left of and above the picture, so that a position
// outside the bounds always lies on a cell outside the reach.
int floorCell(int pixel) { return pixel >= 0 ? pixel / cellSize : -((cellSize - 1 - pixel) / cellSize); }

CellPos cellAt(int X, int Y) { return {floorCell(X), floorCell(Y)}; }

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
    levelinfo->setCounts(document.counts());
}

// --- Tools and painting ---

void TForm1::toolClick(const Tool& tool)
{
    toolcolor = tool.colour();
    toolcol = tool.col;
    toolrow = tool.row;
}

void TForm1::levelMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int X, int Y)
{
    mousepressed = true;
    const CellPos at = cellAt(X, Y);
    // Alt + click, or the press after "Pick the kind" from the menu, picks.
    if ((shift & Qt::AltModifier) || pickArmed_) {
        pickKind(at);
        return;
    }
    // A second button during a stroke goes on with the same step.
    document.beginStroke();
    switch (shape) {
    case Shape::freehand:
        refused(document.strokeTo(toolcolor, at));
        break;
    case Shape::fill:
        refused(document.fillAt(toolcolor, at));
        break;
    default:
        beginShape(at);
        break;
    }
    landChanges();
}

void TForm1::levelMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    const bool onField = X >= 0 && Y >= 0 && X < fieldWidth * cellSize && Y < fieldHeight * cellSize;
    pointer_ = onField ? std::optional<CellPos>(cellAt(X, Y)) : std::nullopt;
    levelinfo->setPointer(pointer_);
    if (!mousepressed || !document.strokeOpen()) return;
    if (shape == Shape::freehand)
        refused(document.strokeTo(toolcolor, cellAt(X, Y)));
    else if (shapeStart_)
        previewShape(cellAt(X, Y));
    landChanges();
}

void TForm1::levelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    mousepressed = false;
    if (shapeStart_) endShape(X, Y);
    const bool stroke = document.strokeOpen();
    document.endStroke();
    landChanges();
    // A finished stroke may have changed whether the proof still wins.
    if (stroke) checkProof();
}

// The stroke has ended with its step closed, so undo is offered at once; the
// message comes once the handler has returned.
void TForm1::refused(std::optional<cell::Kind> kind)
{
    if (!kind) return;
    mousepressed = false;
    if (shapeStart_) {
        shapeStart_.reset();
        showPreview({});
    }
    landChanges();
    checkProof();
    refusePaint(*kind);
}

// --- Lines and rectangles: a preview while the button is held ---

void TForm1::beginShape(CellPos at)
{
    if (!reach.contains(at)) return;
    shapeStart_ = at;
    previewShape(at);
}

void TForm1::previewShape(CellPos to)
{
    // Beyond the bounds the shape reaches to the nearest cell inside.
    shapeEnd_ = reach.clamp(to);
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
    previewShape(cellAt(X, Y));
    showPreview({});
    const CellPos start = *shapeStart_;
    shapeStart_.reset();
    refused(document.paintShape(shape, toolcolor, start, shapeEnd_));
}

void TForm1::cancelshape()
{
    if (pickArmed_) {
        pickArmed_ = false;
        level->setCursor(Qt::ArrowCursor);
    }
    if (!shapeStart_) return;
    shapeStart_.reset();
    showPreview({});
    landChanges();
}

// --- The picker ---

void TForm1::Pickkind1Click()
{
    if (pointer_) {
        pickKind(*pointer_);
        return;
    }
    // Chosen from the menu the pointer is off the level: the next press picks.
    pickArmed_ = true;
    level->setCursor(Qt::CrossCursor);
}

void TForm1::pickKind(CellPos at)
{
    if (pickArmed_) {
        pickArmed_ = false;
        level->setCursor(Qt::ArrowCursor);
    }
    if (const std::optional<cell::Kind> kind = document.kindAt(at)) toolButton(*kind)->click();
}

// --- Undo, redo and the picture's format ---

// Not while a button is held: the stroke under way is not a step yet.
void TForm1::Undo1Click()
{
    if (mousepressed) return;
    if (document.undo()) checkProof();
    landChanges();
    updateMakeRoom();
}

void TForm1::Redo1Click()
{
    if (mousepressed) return;
    if (document.redo()) checkProof();
    landChanges();
    updateMakeRoom();
}

void TForm1::Makeroom1Click()
{
    if (mousepressed) return;
    document.makeRoomForAllKinds();
    landChanges();
    updateMakeRoom();
}

void TForm1::landChanges()
{
    const std::vector<CellPos> cells = document.takeChangedCells();
    for (const CellPos c : cells) {
        drawsource(c.x, c.y);
        dirty_ |= cellRect(c.x, c.y);
    }
    if (!dirty_.isEmpty()) {
        level->update(dirty_);
        dirty_ = QRect();
    }
    if (!cells.empty()) levelinfo->setCounts(document.counts());
    statuslabel->setVisible(document.modified());
    Undo1->setEnabled(document.canUndo());
    Redo1->setEnabled(document.canRedo());
}

// Whether the picture lacks room is a scan of it: asked when the level is
// new, loaded, undone or redone and when the menu opens, not at every
// stroke. A stroke never takes room away (its colours are the table's).
void TForm1::updateMakeRoom() { Makeroom1->setEnabled(!holdsEveryKind(level_source)); }

void TForm1::showFreshLevel()
{
    fill();
    landChanges();
    updateMakeRoom();
}
