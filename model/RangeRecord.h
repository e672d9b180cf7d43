#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnRange.h"
#include "model/EditRecord.h"

// One of the range edits applied to a run of columns. Mirroring, flipping
// and inverting undo themselves and the two rotations undo each other, so
// those keep only the range; clearing and removing destroy dots, so those
// keep the range's columns as they were. No range edit changes the width.
class RangeRecord final : public EditRecord {
public:
    enum class Kind { Clear, Mirror, Flip, Invert, RotateLeft, RotateRight, Remove };

    // Takes what it needs from the grid before the edit is applied. The
    // range is cut to the columns of a pattern of the given width.
    RangeRecord(const DotGrid& before, Kind kind, ColumnRange range, int width);

    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    // The range's columns; removing also moves those up to the width.
    PatternChange change() const override;
    // False when no column of the pattern is in the range.
    bool changesSomething() const override { return !range_.empty(); }

private:
    Kind kind_;
    ColumnRange range_;
    int width_;
    ColumnBlock saved_;
};
