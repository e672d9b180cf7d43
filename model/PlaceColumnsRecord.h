#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnPlacement.h"
#include "model/EditRecord.h"

#include <optional>

// A block of columns inserted or written over the pattern at one column,
// with the width grown to hold it (see ColumnPlacement). The record keeps
// the block and only the columns the placement destroys: an insert loses
// the grid's last columns off its right end, an overwrite the columns it
// covers.
class PlaceColumnsRecord final : public EditRecord {
public:
    // None when the placement is refused (it would pass the last column).
    static std::optional<PlaceColumnsRecord> make(const DotGrid& before, int width, int at,
                                                  ColumnBlock block, ColumnPlacement::Mode mode);

    int widthAfter() const noexcept { return widthAfter_; }

    // The width grows before the block is placed and shrinks back after it
    // is taken out.
    void apply(PatternState& state) override;
    void revert(PatternState& state) override;
    // The columns from the block's first to the last one shown after the
    // placement.
    PatternChange change() const override;
    // False for an empty block.
    bool changesSomething() const override { return !block_.empty(); }

private:
    PlaceColumnsRecord(const DotGrid& before, int width, int widthAfter, int at, ColumnBlock block,
                       ColumnPlacement::Mode mode);

    int savedFirst() const noexcept;
    int lastColumn() const noexcept;
    void placeBlock(DotGrid& grid) const noexcept;
    void takeBlockOut(DotGrid& grid) const noexcept;

    ColumnBlock block_;
    ColumnPlacement::Mode mode_;
    int at_;
    int widthBefore_;
    int widthAfter_;
    ColumnBlock saved_; // the destroyed columns, from savedFirst() on
};
