#include "DotGrid.h"

bool DotGrid::cell(int c, int r) const noexcept
{
    return contains(c, r) && cells_[indexOf(c, r)] != 0;
}

void DotGrid::setCell(int c, int r, bool on) noexcept
{
    if (contains(c, r))
        cells_[indexOf(c, r)] = on ? 1 : 0;
}

void DotGrid::toggleCell(int c, int r) noexcept
{
    setCell(c, r, !cell(c, r));
}

void DotGrid::clear() noexcept
{
    cells_.fill(0);
}

void DotGrid::clearColumn(int c) noexcept
{
    for (int r = 1; r <= Rows; ++r)
        setCell(c, r, false);
}
