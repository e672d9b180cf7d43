#pragma once

#include "model/EditRecord.h"

// A change of the whole pattern at once ("新規作成", a read file): a new
// grid and width. The record holds the state on the other side of the
// change, so one copy of the grid serves both ways: exchanging it with the
// pattern applies the change, exchanging again takes it back.
class WholeGridRecord final : public EditRecord {
public:
    WholeGridRecord(const DotGrid& grid, int width) noexcept : other_(grid), otherWidth_(width) {}

    void apply(PatternState& state) override { exchange(state); }
    void revert(PatternState& state) override { exchange(state); }
    PatternChange change() const override { return PatternChange::all(true); }
    // Even a grid equal to the pattern makes an entry, as "新規作成" on an
    // empty pattern always has.
    bool changesSomething() const override { return true; }

private:
    void exchange(PatternState& state) noexcept;

    DotGrid other_;
    int otherWidth_;
};
