#pragma once

#include "model/CellPosition.h"
#include "model/DotGrid.h"

#include <cstddef>
#include <vector>

// A stroke drawn by dragging: the press switches the dot under the pointer
// and every dot the pointer passes afterwards takes that dot's new state.
// The stroke draws on the grid as the pointer moves and keeps the cells
// it changed, all of which held the other state before; so applying it
// again changes nothing and reverting it switches exactly those back.
class StrokeRecord {
public:
    // Starts a stroke at a cell of a pattern of the given width, switching
    // that dot. A start outside the pattern draws nothing, then or later.
    static StrokeRecord start(DotGrid& grid, CellPosition at, int width);

    bool state() const noexcept { return state_; }
    // The cells the stroke changed, in the order it reached them.
    const std::vector<CellPosition>& cells() const noexcept { return cells_; }
    bool changesGrid() const noexcept { return !cells_.empty(); }

    // Draws along the line from where the stroke is to `to`, which may lie
    // off the pattern: every cell of the walk inside the pattern that does
    // not hold the stroke's state yet takes it. Returns how many cells that
    // added at the end of cells().
    std::size_t drawTo(DotGrid& grid, CellPosition to);

    void apply(DotGrid& grid) const noexcept;
    void revert(DotGrid& grid) const noexcept;

private:
    StrokeRecord(bool state, CellPosition at, int width) noexcept
        : state_(state), at_(at), width_(width) {}

    bool insidePattern(CellPosition cell) const noexcept;
    void take(DotGrid& grid, CellPosition cell);

    bool state_;
    CellPosition at_;
    int width_;
    std::vector<CellPosition> cells_;
};
