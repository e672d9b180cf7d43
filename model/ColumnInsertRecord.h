#pragma once

#include "model/EditRecord.h"

#include <cstdint>
#include <vector>

// Empty columns inserted at a cell's column: one within the pattern's width
// ("1つ横に挿入"), or eight with the pattern widened by eight first
// ("8つ横に挿入"). Columns up to the right end move right and the last
// ones fall off; the record keeps only the columns whose dots the insert
// destroys (at most as many as it inserts) and moves the others back.
class ColumnInsertRecord final : public EditRecord {
public:
    // One column at (column, row) within the given width; the width stays.
    static ColumnInsertRecord one(const DotGrid& before, int column, int row, int width);
    // Eight columns at (column, row); the width grows from widthBefore by
    // eight, held within the width range, unless (column, row) names no
    // cell: then nothing changes.
    static ColumnInsertRecord eight(const DotGrid& before, int column, int row, int widthBefore);

    int widthBefore() const noexcept { return widthBefore_; }
    int widthAfter() const noexcept { return widthAfter_; }
    // The lit dots of the pattern that the insert pushes past its right end.
    int pushedOffDots() const noexcept { return pushedOffDots_; }

    // The width moves before the columns, so that the shift sees the new
    // width, and back after them.
    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    PatternChange change() const override;
    // False when the insert changes neither the grid nor the width.
    bool changesSomething() const override
    {
        return DotGrid::contains(column_, row_) || widthBefore_ != widthAfter_;
    }

private:
    ColumnInsertRecord(const DotGrid& before, int count, int column, int row, int widthBefore,
                       int widthAfter);

    void revertColumns(DotGrid& grid) const noexcept;
    // The last column that takes part in the shift.
    int lastShifted() const noexcept;

    int count_;
    int column_;
    int row_;
    int widthBefore_;
    int widthAfter_;
    // First column of the saved block; the block holds 16 cells per column.
    int pushedOffDots_ = 0;
    int savedFirst_ = 0;
    std::vector<std::uint8_t> saved_;
};
