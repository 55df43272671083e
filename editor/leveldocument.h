#pragma once

#include <optional>
#include <vector>

#include "bitmap.h"
#include "cellgrid.h"
#include "cellkind.h"
#include "levelcounts.h"
#include "rgb.h"
#include "shapecells.h"
#include "undohistory.h"

// The level being edited: its picture (the cells, the palette and the pixel
// format that saving writes back), what it holds, the undo history with the
// saved position, and whether it has unsaved changes. Every change of the
// level goes through here, a stroke at a time; the window draws the
// picture and turns the mouse into cells.
//
// A tool paints only what the picture can store: a palette picture that
// lacks a colour gets it in a free entry, recorded in the stroke's step with
// the cells, so undo gives back the palette too. Where there is no room the
// cell is left alone and the stroke ends there (refused).
class LevelDocument {
public:
    static constexpr int fieldWidth = 60;
    static constexpr int fieldHeight = 40;
    // The cells painting reaches: all but the outer ring.
    static constexpr CellRect reach{1, 1, fieldWidth - 2, fieldHeight - 2};

    // The new-level template, as at start-up.
    LevelDocument();

    const Bitmap& picture() const { return picture_; }
    const LevelCounts& counts() const { return counts_; }
    const UndoHistory& history() const { return history_; }
    // Set by every paint inside the reach (also one that writes the colour a
    // cell already had); after undo and redo, whether the level differs from
    // the one last saved.
    bool modified() const { return modified_; }

    // A picture read from a file becomes the level: a fresh history whose
    // only state is this one, saved.
    void load(Bitmap picture);
    // New level: the template over the picture's top-left 60 x 40 pixels,
    // its size kept and its format made to hold every kind; a fresh history.
    void newLevel();
    // The level as it stands has been written.
    void markSaved();

    // A stroke is one undo step, from the press to the release. A press
    // while one is open (a second button) goes on with the same step and
    // starts its line afresh.
    void beginStroke();
    void endStroke();
    bool strokeOpen() const { return history_.isOpen(); }

    // Each returns the kind whose colour the picture had no room for, with
    // the stroke ended and its step closed; nothing when it went well.
    //
    // Freehand: the pointer is over cell `at` (anywhere, also off the
    // field). The stroke's line starts at its first position, which paints
    // only inside the reach; from there every segment between two
    // successive positions is painted where it lies inside the reach, so a
    // stroke pressed on the ring, or one that leaves and comes back, paints
    // from the edge on.
    std::optional<cell::Kind> strokeTo(Rgb colour, CellPos at);
    // A line or rectangle from `a` to `b` (both inside the reach); with the
    // player's colour, one player on `b`.
    std::optional<cell::Kind> paintShape(Shape shape, Rgb colour, CellPos a, CellPos b);
    // The region of `at`'s exact colour takes `colour`; with the player's
    // colour, one player on `at`. Nothing outside the reach.
    std::optional<cell::Kind> fillAt(Rgb colour, CellPos at);

    // One step: the picture takes a format that holds all twelve kinds (its
    // palette where there is room for them, else 24 bits). False, and
    // nothing changes, when it holds them already or a stroke is open.
    bool makeRoomForAllKinds();

    // Undo and redo, one step at a time; not while a stroke is open.
    bool undo();
    bool redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // The kind cell `at` shows (a colour outside the table, or a cell beyond
    // a smaller picture, shows ground); nothing off the field.
    std::optional<cell::Kind> kindAt(CellPos at) const;

    // The cells whose pixels changed since the last call, for the screen.
    std::vector<CellPos> takeChangedCells();

private:
    bool paintCell(Rgb colour, CellPos c);
    bool fits(Rgb colour, CellPos c);
    void putCell(CellPos c, Rgb colour);
    void setPixel(CellPos c, Rgb stored);
    void refuse(cell::Kind kind);
    void freshHistory();

    Bitmap picture_;
    LevelCounts counts_;
    UndoHistory history_;
    bool modified_ = false;
    PixelFormat formatBefore_;           // the format as the open step found it
    std::optional<CellPos> lastCell_;    // freehand: the stroke's last position
    std::optional<cell::Kind> refused_;  // the open step's refusal
    std::vector<CellPos> changed_;
};
