#pragma once

#include "model/DotGrid.h"

// A change of the whole pattern at once ("新規作成", a read file): a new
// grid and width. The record holds the state on the other side of the
// change, so one copy of the grid serves both ways: exchanging it with the
// editor's state applies the change, exchanging again takes it back.
class WholeGridRecord {
public:
    WholeGridRecord(const DotGrid& grid, int width) noexcept : other_(grid), otherWidth_(width) {}

    void exchange(DotGrid& grid, int& width) noexcept;

private:
    DotGrid other_;
    int otherWidth_;
};
