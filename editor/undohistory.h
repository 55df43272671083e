#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "bitmap.h"
#include "rgb.h"

// One cell's change within a step: its colour before the step and after it.
// `cell` is the field index x * 40 + y.
struct CellChange {
    std::uint16_t cell;
    Rgb before;
    Rgb after;
};

// A step's change of the picture's pixel format (a palette entry taken for
// a new colour, or a whole new format): the format before and after it.
struct FormatChange {
    PixelFormat before;
    PixelFormat after;
};

// One stroke or shape: the cells it changed and, with them, the format.
struct UndoStep {
    std::vector<CellChange> cells;
    std::optional<FormatChange> format;
};

// The editor's undo and redo: a list of steps (one per stroke or shape),
// each the cells it changed, and the position between the steps done and the
// steps that can be redone. The oldest steps go when the steps together
// would take more than the byte limit.
class UndoHistory {
public:
    static constexpr std::size_t defaultByteLimit = std::size_t(16) << 20;
    static constexpr int fieldCells = 60 * 40;

    explicit UndoHistory(std::size_t byteLimit = defaultByteLimit);

    // A step is opened, gets its changes, and is closed. Within a step only
    // the first colour before and the last colour after of a cell (or of
    // the format) are kept, and a cell that ends as it began is no change.
    // Closing a step that changed something drops the steps that could be
    // redone; a step that changed nothing is not kept.
    void begin();
    void record(int cell, Rgb before, Rgb after);
    void recordFormat(const PixelFormat& before, const PixelFormat& after);
    void end();
    bool isOpen() const { return open_; }

    // The step to take back (its `before` colours and format) or to do
    // again (its `after` ones); null when there is none or a step is open.
    // The position moves past it.
    const UndoStep* undo();
    const UndoStep* redo();
    bool canUndo() const { return !open_ && position_ > 0; }
    bool canRedo() const { return !open_ && position_ < steps_.size(); }

    // The saved state: where the position was at the last markSaved();
    // unreachable once the steps leading back to it are gone.
    void markSaved() { saved_ = long(position_); }
    bool atSaved() const { return !open_ && saved_ == long(position_); }
    // A fresh history whose only state is the present one, saved.
    void clear();

    std::size_t depth() const { return steps_.size(); }
    std::size_t position() const { return position_; }
    // The memory the kept steps take.
    std::size_t bytes() const { return bytes_; }
    static std::size_t stepBytes(const UndoStep& step);

private:
    void dropOldest();

    std::size_t byteLimit_;
    std::deque<UndoStep> steps_;
    std::size_t position_ = 0;
    long saved_ = 0;
    std::size_t bytes_ = 0;
    bool open_ = false;
    std::vector<CellChange> current_;
    std::optional<FormatChange> currentFormat_;
    std::vector<std::int32_t> slot_;   // per cell: its change in current_, or -1
};
