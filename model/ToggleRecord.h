#pragma once

#include "model/EditRecord.h"

// A dot switched by a left click. Switching is its own inverse, so the
// cell's place is all that needs keeping.
class ToggleRecord final : public EditRecord {
public:
    ToggleRecord(int column, int row) noexcept : column_(column), row_(row) {}

    int column() const noexcept { return column_; }
    int row() const noexcept { return row_; }

    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    PatternChange change() const override { return PatternChange::cell(column_, row_); }
    // A place outside the grid switches nothing.
    bool changesSomething() const override { return DotGrid::contains(column_, row_); }

private:
    int column_;
    int row_;
};
