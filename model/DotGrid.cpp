/*
 * Edits the grid in bulk: one row, one column or everything.
 */
#include "model/DotGrid.h"

#include <algorithm>

void DotGrid::clear() noexcept
{
    cells_.fill(0);
}

void DotGrid::clearColumn(int c) noexcept
{
    // setCell ignores a column outside the grid, so c needs no check here.
    for (int r = 1; r <= Rows; ++r)
        setCell(c, r, false);
}

void DotGrid::setRowFromText(int r, std::string_view dots) noexcept
{
    if (r < 1 || r > Rows)
        return;
    // A text shorter than the row leaves the remaining cells as they were.
    const std::size_t count = std::min(dots.size(), std::size_t{Columns});
    for (std::size_t j = 0; j < count; ++j)
        cells_[j * Rows + std::size_t(r - 1)] = dots[j] == '1' ? 1 : 0;
}
