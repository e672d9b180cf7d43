#pragma once

#include "model/DotGrid.h"

// A dot switched by a left click. Switching is its own inverse, so the
// cell's place is all that needs keeping.
class ToggleRecord {
public:
    ToggleRecord(int column, int row) noexcept : column_(column), row_(row) {}

    int column() const noexcept { return column_; }
    int row() const noexcept { return row_; }

    void apply(DotGrid& grid) const noexcept;
    void revert(DotGrid& grid) const noexcept;

private:
    int column_;
    int row_;
};
