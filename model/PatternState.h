#pragma once

#include "model/DotGrid.h"

// The pattern an edit works on: a grid and the width W, the number of its
// leading columns that make up the pattern. The grid is held by reference:
// the editor's grid is the program-wide DotData, a test's its own. The
// width is kept as given; bringing it into range is the business of the
// edit or the view that sets it.
class PatternState {
public:
    PatternState(DotGrid& grid, int width) noexcept : grid_(&grid), width_(width) {}

    DotGrid& grid() noexcept { return *grid_; }
    const DotGrid& grid() const noexcept { return *grid_; }

    int width() const noexcept { return width_; }
    void setWidth(int width) noexcept { width_ = width; }

private:
    DotGrid* grid_;
    int width_;
};
