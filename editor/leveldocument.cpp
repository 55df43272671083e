#include "leveldocument.h"

#include <algorithm>

#include "bmpcodec.h"
#include "floodfill.h"
#include "paletteroom.h"
#include "strokeline.h"

namespace {

int cellIndex(CellPos c) { return c.x * LevelDocument::fieldHeight + c.y; }

CellPos cellOf(int index) { return {index / LevelDocument::fieldHeight, index % LevelDocument::fieldHeight}; }

}  // namespace

LevelDocument::LevelDocument() : picture_(newLevelBitmap()), counts_(countLevel(picture_)) {}

void LevelDocument::load(Bitmap picture)
{
    picture_ = std::move(picture);
    freshHistory();
}

void LevelDocument::newLevel()
{
    const Rgb wall = cell::colour(cell::rwall);
    const Rgb ground = cell::colour(cell::ground);
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y) {
            if (!picture_.contains(x, y)) continue;
            const bool ring = x == 0 || y == 0 || x == fieldWidth - 1 || y == fieldHeight - 1;
            picture_.setPixel(x, y, ring ? wall : ground);
        }
    fitEveryKind(picture_);
    freshHistory();
}

void LevelDocument::freshHistory()
{
    history_.clear();
    counts_ = countLevel(picture_);
    modified_ = false;
    lastCell_.reset();
    refused_.reset();
    changed_.clear();   // the whole level is new: it is drawn whole
}

void LevelDocument::markSaved()
{
    history_.markSaved();
    modified_ = false;
}

// --- Strokes ---

void LevelDocument::beginStroke()
{
    if (!history_.isOpen()) {
        history_.begin();
        formatBefore_ = picture_.format();
        refused_.reset();
    }
    lastCell_.reset();
}

void LevelDocument::endStroke()
{
    if (!history_.isOpen()) return;
    if (picture_.format() != formatBefore_) history_.recordFormat(formatBefore_, picture_.format());
    history_.end();
    lastCell_.reset();
}

void LevelDocument::refuse(cell::Kind kind)
{
    refused_ = kind;
    endStroke();
}

std::optional<cell::Kind> LevelDocument::strokeTo(Rgb colour, CellPos at)
{
    if (!strokeOpen()) return std::nullopt;
    std::vector<CellPos> cells;
    if (lastCell_) {
        cells = clippedLineCells(*lastCell_, at, reach);
        // The line's first cell is the last one of the previous segment.
        if (!cells.empty() && cells.front() == *lastCell_) cells.erase(cells.begin());
        lastCell_ = at;
    } else {
        // A press on the ring paints nothing, but the stroke's line starts
        // there: a jump from it into the field paints from the edge on.
        if (reach.contains(at)) cells = {at};
        lastCell_ = at;
    }
    for (const CellPos c : cells)
        if (!paintCell(colour, c)) return refused_;
    return std::nullopt;
}

std::optional<cell::Kind> LevelDocument::paintShape(Shape shape, Rgb colour, CellPos a, CellPos b)
{
    if (!reach.contains(a)) return std::nullopt;
    b = reach.clamp(b);
    const bool ownStep = !strokeOpen();
    if (ownStep) beginStroke();
    if (colour == cell::colour(cell::player)) {
        paintCell(colour, b);
    } else if (fits(colour, b)) {
        for (const CellPos c : shapeCells(shape, a, b)) putCell(c, colour);
        modified_ = true;
    }
    if (ownStep) endStroke();
    return refused_;
}

std::optional<cell::Kind> LevelDocument::fillAt(Rgb colour, CellPos at)
{
    if (!reach.contains(at)) return std::nullopt;
    const bool ownStep = !strokeOpen();
    if (ownStep) beginStroke();
    if (colour == cell::colour(cell::player)) {
        paintCell(colour, at);   // one player, on the cell clicked
    } else if (picture_.contains(at.x, at.y) && fits(colour, at)) {
        for (const CellPos c : regionCells(picture_, at, reach)) putCell(c, colour);
        modified_ = true;
    }
    if (ownStep) endStroke();
    return refused_;
}

// One cell with the tool's colour; with the player's colour every other
// player becomes ground first, so there is never more than one.
bool LevelDocument::paintCell(Rgb colour, CellPos c)
{
    if (!picture_.contains(c.x, c.y)) return true;   // beyond a smaller picture: it keeps its size
    if (!fits(colour, c)) return false;
    const Rgb lime = cell::colour(cell::player);
    if (colour == lime) {
        const Rgb ground = cell::colour(cell::ground);
        const int width = std::min(fieldWidth, picture_.width());
        const int height = std::min(fieldHeight, picture_.height());
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (picture_.pixel(x, y) == lime) putCell({x, y}, ground);
    }
    putCell(c, colour);
    modified_ = true;
    return true;
}

// Whether `colour` may be painted on cell c: the picture can store it (and
// ground, where the player's colour moves a player). If not, the stroke is
// refused.
bool LevelDocument::fits(Rgb colour, CellPos c)
{
    const Rgb lime = cell::colour(cell::player);
    const Rgb ground = cell::colour(cell::ground);
    // The scan for another player is made only where ground is not stored as it is.
    if (colour == lime && storedColour(picture_.format(), ground) != ground) {
        const int width = std::min(fieldWidth, picture_.width());
        const int height = std::min(fieldHeight, picture_.height());
        bool another = false;
        for (int x = 0; x < width && !another; ++x)
            for (int y = 0; y < height && !another; ++y)
                another = (x != c.x || y != c.y) && picture_.pixel(x, y) == lime;
        if (another && !makeRoomFor(picture_, ground)) {
            refuse(cell::ground);
            return false;
        }
    }
    if (makeRoomFor(picture_, colour)) return true;
    refuse(cell::fromColour(colour));
    return false;
}

void LevelDocument::putCell(CellPos c, Rgb colour)
{
    if (c.x < 0 || c.y < 0 || c.x >= fieldWidth || c.y >= fieldHeight || !picture_.contains(c.x, c.y)) return;
    // The tools have made room with fits(); any other colour is stored as
    // near as the format allows.
    makeRoomFor(picture_, colour);
    const Rgb stored = storedColour(picture_.format(), colour);
    history_.record(cellIndex(c), picture_.pixel(c.x, c.y), stored);
    setPixel(c, stored);
}

void LevelDocument::setPixel(CellPos c, Rgb stored)
{
    const Rgb before = picture_.pixel(c.x, c.y);
    if (before == stored) return;
    counts_.add(before, -1);
    counts_.add(stored, 1);
    picture_.setPixel(c.x, c.y, stored);
    changed_.push_back(c);
}

// --- Whole-picture commands, undo and redo ---

bool LevelDocument::makeRoomForAllKinds()
{
    if (strokeOpen() || holdsEveryKind(picture_)) return false;
    beginStroke();
    fitEveryKind(picture_);
    endStroke();
    modified_ = true;
    return true;
}

bool LevelDocument::undo()
{
    const UndoStep* step = history_.undo();
    if (!step) return false;
    for (auto change = step->cells.rbegin(); change != step->cells.rend(); ++change)
        setPixel(cellOf(change->cell), change->before);
    if (step->format) picture_.format() = step->format->before;
    modified_ = !history_.atSaved();
    return true;
}

bool LevelDocument::redo()
{
    const UndoStep* step = history_.redo();
    if (!step) return false;
    for (const CellChange& change : step->cells) setPixel(cellOf(change.cell), change.after);
    if (step->format) picture_.format() = step->format->after;
    modified_ = !history_.atSaved();
    return true;
}

// --- Reading ---

std::optional<cell::Kind> LevelDocument::kindAt(CellPos at) const
{
    if (at.x < 0 || at.y < 0 || at.x >= fieldWidth || at.y >= fieldHeight) return std::nullopt;
    if (!picture_.contains(at.x, at.y)) return cell::ground;
    const Rgb c = picture_.pixel(at.x, at.y);
    const cell::Kind kind = cell::fromColour(c);
    return cell::colour(kind) == c ? kind : cell::ground;
}

std::vector<CellPos> LevelDocument::takeChangedCells()
{
    std::vector<CellPos> cells;
    cells.swap(changed_);
    return cells;
}
