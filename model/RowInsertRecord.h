#pragma once

#include "model/ColumnCells.h"
#include "model/EditRecord.h"

// An empty dot inserted into one column above or below a cell, the rest of
// the column shifting away from it. The shift loses a dot at the column's
// end, so the record keeps the column as it was before.
class RowInsertRecord final : public EditRecord {
public:
    enum class Direction { Above, Below };

    // Takes the column from the grid before the insert is applied.
    RowInsertRecord(const DotGrid& before, Direction direction, int column, int row) noexcept;

    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    PatternChange change() const override { return PatternChange::columns(column_, column_); }
    // False when (column, row) names no cell: the insert leaves the grid as
    // it is.
    bool changesSomething() const override { return DotGrid::contains(column_, row_); }

private:
    Direction direction_;
    int column_;
    int row_;
    ColumnCells::Cells before_;
};
