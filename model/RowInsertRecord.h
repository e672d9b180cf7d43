#pragma once

#include "model/ColumnCells.h"
#include "model/DotGrid.h"

// An empty dot inserted into one column above or below a cell, the rest of
// the column shifting away from it. The shift loses a dot at the column's
// end, so the record keeps the column as it was before.
class RowInsertRecord {
public:
    enum class Direction { Above, Below };

    // Takes the column from the grid before the insert is applied.
    RowInsertRecord(const DotGrid& before, Direction direction, int column, int row) noexcept;

    // False when (column, row) names no cell: the insert leaves the grid as
    // it is.
    bool changesGrid() const noexcept { return DotGrid::contains(column_, row_); }

    void apply(DotGrid& grid) const noexcept;
    void revert(DotGrid& grid) const noexcept;

private:
    Direction direction_;
    int column_;
    int row_;
    ColumnCells::Cells before_;
};
