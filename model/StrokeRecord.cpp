#include "model/StrokeRecord.h"

#include "model/LineWalk.h"

StrokeRecord StrokeRecord::start(DotGrid& grid, CellPosition at, int width)
{
    StrokeRecord stroke(!grid.cell(at.column, at.row), at, width);
    if (stroke.insidePattern(at))
        stroke.take(grid, at);
    else
        stroke.width_ = 0;
    return stroke;
}

bool StrokeRecord::insidePattern(CellPosition cell) const noexcept
{
    return DotGrid::contains(cell.column, cell.row) && cell.column <= width_;
}

void StrokeRecord::take(DotGrid& grid, CellPosition cell)
{
    if (grid.cell(cell.column, cell.row) == state_)
        return;
    grid.setCell(cell.column, cell.row, state_);
    cells_.push_back(cell);
}

std::size_t StrokeRecord::drawTo(DotGrid& grid, CellPosition to)
{
    const std::size_t before = cells_.size();
    const std::vector<CellPosition> walk = walkLine(at_, to);
    // The walk's first cell is where the stroke already is.
    for (std::size_t k = 1; k < walk.size(); ++k)
        if (insidePattern(walk[k]))
            take(grid, walk[k]);
    at_ = to;
    return cells_.size() - before;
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
