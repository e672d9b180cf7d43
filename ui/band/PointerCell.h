#pragma once

#include "model/CellPosition.h"
#include "model/ColumnRange.h"
#include "ui/band/GridGeometry.h"

// Where the band's pixels and the pattern's cells meet, for the tools that
// follow the pointer beyond the pattern (a drag keeps the mouse grabbed).
namespace PointerCell {

// The cell whose square holds client point (x, y), the view scrolled by
// scrollPosition columns; also off the pattern and off the band, where it
// has columns or rows below 1 or past the pattern. A band too low to hold
// dots gives 0, 0.
CellPosition at(int x, int y, const Grid::Geometry& geometry, int scrollPosition) noexcept;

// The client x of the left edge of a pattern column's squares and one past
// the right edge of another's.
struct Span {
    int left = 0;
    int right = 0;

    friend bool operator==(const Span&, const Span&) = default;
};

// The pixels the columns of a range cover on the band, whether shown or
// scrolled off: from the left edge of its first column's squares to the
// right edge of its last's.
Span columnsSpan(ColumnRange range, int dotSize, int scrollPosition) noexcept;

} // namespace PointerCell
