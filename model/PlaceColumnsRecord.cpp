#include "model/PlaceColumnsRecord.h"

#include "model/RangeEdits.h"

#include <utility>

std::optional<PlaceColumnsRecord> PlaceColumnsRecord::make(const DotGrid& before, int width, int at,
                                                           ColumnBlock block,
                                                           ColumnPlacement::Mode mode)
{
    const std::optional<int> after = ColumnPlacement::widthAfter(width, at, block.columns(), mode);
    if (!after)
        return std::nullopt;
    return PlaceColumnsRecord(before, width, *after, at, std::move(block), mode);
}

PlaceColumnsRecord::PlaceColumnsRecord(const DotGrid& before, int width, int widthAfter, int at,
                                       ColumnBlock block, ColumnPlacement::Mode mode)
    : block_(std::move(block)), mode_(mode), at_(at), widthBefore_(width), widthAfter_(widthAfter),
      saved_(RangeEdit::copy(before, {savedFirst(), savedFirst() + block_.columns() - 1}))
{
}

int PlaceColumnsRecord::savedFirst() const noexcept
{
    // An insert pushes the grid's last columns off its end; an overwrite
    // covers the block's own columns.
    return mode_ == ColumnPlacement::Mode::Insert ? DotGrid::Columns - block_.columns() + 1 : at_;
}

int PlaceColumnsRecord::lastColumn() const noexcept
{
    // An insert moves every column after the block, hidden ones too, but
    // the views show no column past the width; the width after the
    // placement is the wider of the two and holds an overwrite's block.
    return mode_ == ColumnPlacement::Mode::Insert ? widthAfter_ : at_ + block_.columns() - 1;
}

PatternChange PlaceColumnsRecord::change() const
{
    return PatternChange::columns(at_, lastColumn(), widthBefore_ != widthAfter_);
}

void PlaceColumnsRecord::apply(PatternState& state)
{
    state.setWidth(widthAfter_);
    placeBlock(state.grid());
}

void PlaceColumnsRecord::revert(PatternState& state)
{
    takeBlockOut(state.grid());
    state.setWidth(widthBefore_);
}

void PlaceColumnsRecord::placeBlock(DotGrid& grid) const noexcept
{
    // The shift runs to the grid's end so that the columns it pushes off
    // are exactly the saved ones.
    if (mode_ == ColumnPlacement::Mode::Insert)
        RangeEdit::insert(grid, block_, at_, DotGrid::Columns);
    else
        RangeEdit::overwrite(grid, block_, at_);
}

void PlaceColumnsRecord::takeBlockOut(DotGrid& grid) const noexcept
{
    if (mode_ == ColumnPlacement::Mode::Insert)
        RangeEdit::remove(grid, {at_, at_ + block_.columns() - 1}, DotGrid::Columns);
    RangeEdit::overwrite(grid, saved_, savedFirst());
}
