#include "model/StrokeRecord.h"

#include "model/LineWalk.h"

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

bool StrokeRecord::absorb(const StrokeRecord& next)
{
    if (next.start_ || next.serial_ != serial_ || next.state_ != state_)
        return false;
    cells_.insert(cells_.end(), next.cells_.begin(), next.cells_.end());
    return true;
}

void StrokeRecord::apply(DotGrid& grid) const noexcept
{
    for (const CellPosition& cell : cells_)
        grid.setCell(cell.column, cell.row, state_);
}

void StrokeRecord::revert(DotGrid& grid) const noexcept
{
    for (const CellPosition& cell : cells_)
        grid.setCell(cell.column, cell.row, !state_);
}
