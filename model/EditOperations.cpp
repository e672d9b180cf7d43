/*
 * Opens an empty place at a cell by shifting dots away from it, or switches one cell. Each insert
 * first checks that the cell exists, copies starting at the end where dots are lost, so that each
 * source is read before it is overwritten, and clears the opened place last.
 */
#include "model/EditOperations.h"

#include <algorithm>

namespace Edit {

namespace {

bool namesCell(int c, int r) noexcept
{
    return DotGrid::contains(c, r);
}

// Moves columns c..width-shift right by shift, copying from the right end
// so that nothing is read after it was overwritten; width is kept inside
// the grid.
void shiftColumnsRight(DotGrid& grid, int c, int width, int shift) noexcept
{
    const int last = std::min(width, DotGrid::Columns);
    // With c = 3, width = 5 and shift = 1, column 5 takes 4 and 4 takes 3. When c + shift passes
    // last, nothing moves.
    for (int d = last; d >= c + shift; --d)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(d, r, grid.cell(d - shift, r));
}

} // namespace

void toggle(DotGrid& grid, int c, int r) noexcept
{
    grid.toggleCell(c, r);
}

void insertAbove(DotGrid& grid, int c, int y) noexcept
{
    if (!namesCell(c, y))
        return;
    for (int k = 1; k <= y - 1; ++k)
        grid.setCell(c, k, grid.cell(c, k + 1));
    grid.setCell(c, y, false);
}

void insertBelow(DotGrid& grid, int c, int y) noexcept
{
    if (!namesCell(c, y))
        return;
    for (int k = DotGrid::Rows; k >= y + 1; --k)
        grid.setCell(c, k, grid.cell(c, k - 1));
    grid.setCell(c, y, false);
}

void insertColumn(DotGrid& grid, int c, int row, int width) noexcept
{
    if (!namesCell(c, row))
        return;
    if (c <= width)
        shiftColumnsRight(grid, c, width, 1);
    grid.clearColumn(c);
}

void insertEightColumns(DotGrid& grid, int c, int row, int widenedWidth) noexcept
{
    if (!namesCell(c, row))
        return;
    if (c <= widenedWidth)
        shiftColumnsRight(grid, c, widenedWidth, 8);
    for (int d = c; d <= c + 7; ++d)
        grid.clearColumn(d);
}

} // namespace Edit
