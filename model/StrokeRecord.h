#pragma once

#include "model/CellPosition.h"
#include "model/EditRecord.h"

#include <vector>

// A stroke drawn by dragging: the press switches the dot under the pointer
// and every dot the pointer passes while the button is held takes that
// dot's new state. The stroke reaches the history in parts, the press and
// then one part per pointer move, each made on the grid as the parts
// before it left it; the first part takes in the later ones of the same
// stroke, so that the stroke is one entry. A part keeps only the cells it
// changes, all of which held the other state before, so applying it again
// changes nothing and reverting it switches exactly those back.
class StrokeRecord final : public EditRecord {
public:
    // The press at a cell of a pattern of the given width: the dot there
    // switches. A place off the pattern changes nothing. serial tells one
    // stroke from another.
    static StrokeRecord start(const DotGrid& grid, CellPosition at, int width, unsigned serial);
    // The pointer's move from one place to another, either of them possibly
    // off the pattern: every cell of the line walked after `from` that lies
    // inside the pattern and does not hold the stroke's state yet.
    static StrokeRecord segment(const DotGrid& grid, CellPosition from, CellPosition to, bool state,
                                int width, unsigned serial);

    bool state() const noexcept { return state_; }
    // The cells the record changes, in the order the pointer reached them.
    const std::vector<CellPosition>& cells() const noexcept { return cells_; }

    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    // The one cell of a press, or the columns the cells span.
    PatternChange change() const override;
    bool changesSomething() const override { return !cells_.empty(); }

    // Parts of strokes share a key; a part takes in only a later part of
    // its own stroke, made after it was applied.
    MergeKey mergeKey() const override { return StrokeMerge; }
    bool absorb(const EditRecord& next) override;

private:
    StrokeRecord(bool state, bool start, unsigned serial) noexcept
        : state_(state), start_(start), serial_(serial) {}

    // Adds the cell when it lies inside the pattern and does not hold the
    // stroke's state.
    void take(const DotGrid& grid, CellPosition cell, int width);

    bool state_;
    bool start_;
    unsigned serial_;
    std::vector<CellPosition> cells_;
};
