/*
 * Builds the parts of a drag from the grid as it stands and joins them into one history entry.
 * Both start and segment pass their cells through take, so cells_ holds only dots that differed
 * from state_ at that moment. That lets apply write state_ and revert write its opposite without
 * storing old values. It holds across absorb only if each part is applied before the next one is
 * made.
 */
#include "model/StrokeRecord.h"

#include "model/LineWalk.h"

#include <algorithm>

StrokeRecord StrokeRecord::start(const DotGrid& grid, CellPosition at, int width, unsigned serial)
{
    StrokeRecord record(!grid.cell(at.column, at.row), true, serial);
    record.take(grid, at, width);
    return record;
}

StrokeRecord StrokeRecord::segment(const DotGrid& grid, CellPosition from, CellPosition to,
                                   bool state, int width, unsigned serial)
{
    StrokeRecord record(state, false, serial);
    const std::vector<CellPosition> walk = walkLine(from, to);
    // The walk's first cell is where the pointer was: the part before took it.
    for (std::size_t k = 1; k < walk.size(); ++k)
        record.take(grid, walk[k], width);
    return record;
}

void StrokeRecord::take(const DotGrid& grid, CellPosition cell, int width)
{
    const bool inside = DotGrid::contains(cell.column, cell.row) && cell.column <= width;
    if (inside && grid.cell(cell.column, cell.row) != state_)
        cells_.push_back(cell);
}

bool StrokeRecord::absorb(const EditRecord& next)
{
    const auto* part = dynamic_cast<const StrokeRecord*>(&next);
    // A part that began with a press is refused even when the serial matches, so two presses stay
    // two entries.
    if (part == nullptr || part->start_ || part->serial_ != serial_ || part->state_ != state_)
        return false;
    cells_.insert(cells_.end(), part->cells_.begin(), part->cells_.end());
    return true;
}

void StrokeRecord::apply(PatternState& state)
{
    for (const CellPosition& cell : cells_)
        state.grid().setCell(cell.column, cell.row, state_);
}

void StrokeRecord::revert(PatternState& state)
{
    for (const CellPosition& cell : cells_)
        state.grid().setCell(cell.column, cell.row, !state_);
}

PatternChange StrokeRecord::change() const
{
    if (cells_.empty())
        return {};
    if (cells_.size() == 1)
        return PatternChange::cell(cells_.front().column, cells_.front().row);
    // The list is not empty here, so both iterators can be dereferenced. Cells in columns 7, 5 and
    // 9 report columns 5 to 9.
    const auto [left, right] = std::minmax_element(
        cells_.begin(), cells_.end(),
        [](const CellPosition& a, const CellPosition& b) { return a.column < b.column; });
    return PatternChange::columns(left->column, right->column);
}
