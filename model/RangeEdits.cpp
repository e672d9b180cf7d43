/*
 * Edits runs of whole columns in place, on top of three helpers that swap two columns, move a run
 * sideways and write a block. Whatever an edit is about to overwrite but still needs is read into
 * a local copy first. The width given to remove and insert is cut to the grid and bounds what they
 * move, while overwrite is bounded by the grid's end alone.
 */
#include "model/RangeEdits.h"

#include "model/ColumnCells.h"

#include <algorithm>

namespace RangeEdit {

namespace {

void swapColumns(DotGrid& grid, int a, int b) noexcept
{
    // Kept as a copy, since the next write replaces column a before b has received it.
    const ColumnCells::Cells left = ColumnCells::read(grid, a);
    ColumnCells::write(grid, a, ColumnCells::read(grid, b).data());
    ColumnCells::write(grid, b, left.data());
}

// Moves columns from..to (to >= from) by shift columns, positive to the
// right, reading each column before anything is written over it.
void moveColumns(DotGrid& grid, int from, int to, int shift) noexcept
{
    if (shift > 0)
        for (int c = to; c >= from; --c)
            ColumnCells::write(grid, c + shift, ColumnCells::read(grid, c).data());
    else
        for (int c = from; c <= to; ++c)
            ColumnCells::write(grid, c + shift, ColumnCells::read(grid, c).data());
}

// Writes the block from column first on, no further than column end.
void writeColumns(DotGrid& grid, const ColumnBlock& block, int first, int end) noexcept
{
    for (int k = 1; k <= block.columns() && first + k - 1 <= end; ++k)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(first + k - 1, r, block.cell(k, r));
}

} // namespace

void clear(DotGrid& grid, ColumnRange range) noexcept
{
    for (int c = range.first; c <= range.last; ++c)
        grid.clearColumn(c);
}

void mirror(DotGrid& grid, ColumnRange range) noexcept
{
    // With an odd count the middle column stays: 1..5 swaps 1 with 5 and 2 with 4.
    for (int a = range.first, b = range.last; a < b; ++a, --b)
        swapColumns(grid, a, b);
}

void flip(DotGrid& grid, ColumnRange range) noexcept
{
    for (int c = range.first; c <= range.last; ++c) {
        ColumnCells::Cells cells = ColumnCells::read(grid, c);
        std::reverse(cells.begin(), cells.end());
        ColumnCells::write(grid, c, cells.data());
    }
}

void invert(DotGrid& grid, ColumnRange range) noexcept
{
    for (int c = range.first; c <= range.last; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.toggleCell(c, r);
}

void rotateLeft(DotGrid& grid, ColumnRange range) noexcept
{
    // A single column rotates onto itself, so there is nothing to move.
    if (range.count() < 2)
        return;
    const ColumnCells::Cells leaving = ColumnCells::read(grid, range.first);
    moveColumns(grid, range.first + 1, range.last, -1);
    ColumnCells::write(grid, range.last, leaving.data());
}

void rotateRight(DotGrid& grid, ColumnRange range) noexcept
{
    if (range.count() < 2)
        return;
    // The move to the right overwrites the last column first, so it is saved before.
    const ColumnCells::Cells leaving = ColumnCells::read(grid, range.last);
    moveColumns(grid, range.first, range.last - 1, 1);
    ColumnCells::write(grid, range.first, leaving.data());
}

void remove(DotGrid& grid, ColumnRange range, int width) noexcept
{
    if (range.empty())
        return;
    const int end = std::min(width, DotGrid::Columns);
    // Removing 3..4 at width 6 moves 5..6 to 3..4 and then clears 5..6. For a range reaching past
    // the width, such as 5..8 at width 6, nothing moves, and the lower bound below keeps columns 3
    // and 4 from being cleared.
    if (range.last < end)
        moveColumns(grid, range.last + 1, end, -range.count());
    // The freed columns: as many as were removed, but none left of the range.
    clear(grid, {std::max(end - range.count() + 1, range.first), end});
}

void insert(DotGrid& grid, const ColumnBlock& block, int first, int width) noexcept
{
    const int end = std::min(width, DotGrid::Columns);
    // The last column that still fits after the shift: two columns inserted at 3 with width 6 give
    // 4, so 3..4 move to 5..6 and the old 5..6 are lost. If first lies beyond it, nothing moves
    // and the block is cut off at end.
    const int lastKept = end - block.columns();
    if (first <= lastKept)
        moveColumns(grid, first, lastKept, block.columns());
    writeColumns(grid, block, first, end);
}

ColumnBlock copy(const DotGrid& grid, ColumnRange range)
{
    ColumnBlock block(range.count());
    for (int k = 1; k <= block.columns(); ++k)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            block.setCell(k, r, grid.cell(range.first + k - 1, r));
    return block;
}

void overwrite(DotGrid& grid, const ColumnBlock& block, int first) noexcept
{
    writeColumns(grid, block, first, DotGrid::Columns);
}

} // namespace RangeEdit
