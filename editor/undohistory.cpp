/*
 * Collects the cell and format changes made between begin() and end() into one step. Repeated
 * changes to a cell are merged through slot_. end() then drops the redo steps, appends the new
 * step at the position and drops the oldest steps while the total exceeds the byte limit. undo()
 * and redo() move the position and hand back the step to apply.
 */
#include "undohistory.h"

UndoHistory::UndoHistory(std::size_t byteLimit) : byteLimit_(byteLimit), slot_(fieldCells, -1) {}

void UndoHistory::begin()
{
    // An open step is closed and kept first, so a second begin() loses no changes.
    if (open_) end();
    open_ = true;
    current_.clear();
    currentFormat_.reset();
}

void UndoHistory::record(int cell, Rgb before, Rgb after)
{
    if (!open_ || cell < 0 || cell >= fieldCells) return;
    std::int32_t& slot = slot_[std::size_t(cell)];
    // A cell already in this step keeps its first before and takes only the new after: red to
    // blue, then blue to green, is kept as red to green.
    if (slot >= 0) {
        current_[std::size_t(slot)].after = after;
        return;
    }
    slot = std::int32_t(current_.size());
    current_.push_back({std::uint16_t(cell), before, after});
}

void UndoHistory::recordFormat(const PixelFormat& before, const PixelFormat& after)
{
    if (!open_) return;
    if (currentFormat_)
        currentFormat_->after = after;
    else
        currentFormat_ = FormatChange{before, after};
}

void UndoHistory::end()
{
    if (!open_) return;
    open_ = false;
    UndoStep step;
    step.cells.reserve(current_.size());
    for (const CellChange& change : current_) {
        // slot_ is reset for every recorded cell, changed or not, so the next step starts with all
        // -1.
        slot_[change.cell] = -1;
        if (change.before != change.after) step.cells.push_back(change);
    }
    if (currentFormat_ && !(currentFormat_->before == currentFormat_->after)) step.format = std::move(currentFormat_);
    currentFormat_.reset();
    if (step.cells.empty() && !step.format) return;
    step.cells.shrink_to_fit();
    while (steps_.size() > position_) {
        bytes_ -= stepBytes(steps_.back());
        steps_.pop_back();
    }
    // The redo steps past the position were just dropped, and a saved state among them is lost.
    if (saved_ > long(position_)) saved_ = -1;   // that state can no longer be reached
    bytes_ += stepBytes(step);
    steps_.push_back(std::move(step));
    ++position_;
    while (bytes_ > byteLimit_ && steps_.size() > 1) dropOldest();
}

void UndoHistory::dropOldest()
{
    bytes_ -= stepBytes(steps_.front());
    steps_.pop_front();
    --position_;
    // Each dropped step shifts the saved index down by one. A saved index of 0 was the dropped
    // step's before state, so it becomes unreachable.
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
}

const UndoStep* UndoHistory::undo()
{
    if (!canUndo()) return nullptr;
    return &steps_[--position_];
}

const UndoStep* UndoHistory::redo()
{
    if (!canRedo()) return nullptr;
    return &steps_[position_++];
}

void UndoHistory::clear()
{
    if (open_) {
        for (const CellChange& change : current_) slot_[change.cell] = -1;
        open_ = false;
    }
    currentFormat_.reset();
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    bytes_ = 0;
}

std::size_t UndoHistory::stepBytes(const UndoStep& step)
{
    // Capacities are counted, not sizes, to measure the memory actually held. end() shrinks the
    // cells first so that the two agree.
    std::size_t bytes = sizeof(step) + step.cells.capacity() * sizeof(CellChange);
    if (step.format)
        bytes += (step.format->before.palette.capacity() + step.format->after.palette.capacity()) * sizeof(Rgb) +
                 step.format->before.colourSpace.capacity() + step.format->after.colourSpace.capacity();
    return bytes;
}
