/*
 * Builds column ranges held inside both the pattern and the grid.
 */
#include "model/ColumnRange.h"

#include "model/DotGrid.h"

ColumnRange ColumnRange::between(int a, int b, int width) noexcept
{
    const int limit = std::min(width, DotGrid::Columns);
    const int first = std::max(std::min(a, b), 1);
    const int last = std::min(std::max(a, b), limit);
    if (first > last)
        return {};
    return {first, last};
}

ColumnRange ColumnRange::cutTo(int width) const noexcept
{
    // Without the test, between() would reorder the empty 1..0 into the one-column range 1..1.
    return empty() ? ColumnRange{} : between(first, last, width);
}
