#include "ui/band/PointerCell.h"

namespace PointerCell {

namespace {

// Rounds toward minus infinity, so that the squares left of and above the
// band's origin are as wide as the others.
int floorDivide(int value, int divisor) noexcept
{
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

CellPosition at(int x, int y, const Grid::Geometry& geometry, int scrollPosition) noexcept
{
    if (geometry.dotSize <= 0)
        return {};
    return {floorDivide(x, geometry.dotSize) + 1 + scrollPosition,
            floorDivide(y - geometry.top, geometry.dotSize) + 1};
}

Span columnsSpan(ColumnRange range, int dotSize, int scrollPosition) noexcept
{
    return {(range.first - 1 - scrollPosition) * dotSize, (range.last - scrollPosition) * dotSize};
}

} // namespace PointerCell
