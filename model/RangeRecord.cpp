/*
 * Carries out a range edit and takes it back by running its counterpart. The constructor fixes the
 * range and width, so apply and revert work on the same columns each time. Only the kinds that
 * lose dots copy columns, which has to happen before the first apply.
 */
#include "model/RangeRecord.h"

#include "model/RangeEdits.h"

#include <algorithm>

namespace {

bool destroysDots(RangeRecord::Kind kind) noexcept
{
    return kind == RangeRecord::Kind::Clear || kind == RangeRecord::Kind::Remove;
}

} // namespace

RangeRecord::RangeRecord(const DotGrid& before, Kind kind, ColumnRange range, int width)
    : kind_(kind), range_(range.cutTo(width)), width_(width)
{
    if (destroysDots(kind_))
        saved_ = RangeEdit::copy(before, range_);
}

void RangeRecord::apply(PatternState& state)
{
    DotGrid& grid = state.grid();
    switch (kind_) {
    case Kind::Clear: RangeEdit::clear(grid, range_); break;
    case Kind::Mirror: RangeEdit::mirror(grid, range_); break;
    case Kind::Flip: RangeEdit::flip(grid, range_); break;
    case Kind::Invert: RangeEdit::invert(grid, range_); break;
    case Kind::RotateLeft: RangeEdit::rotateLeft(grid, range_); break;
    case Kind::RotateRight: RangeEdit::rotateRight(grid, range_); break;
    case Kind::Remove: RangeEdit::remove(grid, range_, width_); break;
    }
}

void RangeRecord::revert(PatternState& state)
{
    DotGrid& grid = state.grid();
    switch (kind_) {
    case Kind::Mirror:
    case Kind::Flip:
    // Each of these is its own inverse, so a second apply restores the grid.
    case Kind::Invert: apply(state); break;
    case Kind::RotateLeft: RangeEdit::rotateRight(grid, range_); break;
    case Kind::RotateRight: RangeEdit::rotateLeft(grid, range_); break;
    case Kind::Clear: RangeEdit::overwrite(grid, saved_, range_.first); break;
    // Remove left the right end empty, so the columns this pushes off hold no dots: after removing
    // 3..4 at width 6, columns 3..4 go back to 5..6.
    case Kind::Remove: RangeEdit::insert(grid, saved_, range_.first, width_); break;
    }
}

PatternChange RangeRecord::change() const
{
    if (kind_ == Kind::Remove)
        return PatternChange::columns(range_.first, std::min(width_, DotGrid::Columns));
    return PatternChange::columns(range_.first, range_.last);
}
