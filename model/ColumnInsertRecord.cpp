#include "model/ColumnInsertRecord.h"

#include "model/ColumnCells.h"
#include "model/EditOperations.h"
#include "model/PushedOffDots.h"
#include "model/Width.h"

#include <algorithm>

ColumnInsertRecord ColumnInsertRecord::one(const DotGrid& before, int column, int row, int width)
{
    return ColumnInsertRecord(before, 1, column, row, width, width);
}

ColumnInsertRecord ColumnInsertRecord::eight(const DotGrid& before, int column, int row,
                                             int widthBefore)
{
    // With no cell to insert at, the pattern is not widened either.
    const int widthAfter = DotGrid::contains(column, row)
                               ? Width::clamp(static_cast<long long>(widthBefore) + Width::Step)
                               : widthBefore;
    return ColumnInsertRecord(before, 8, column, row, widthBefore, widthAfter);
}

ColumnInsertRecord::ColumnInsertRecord(const DotGrid& before, int count, int column, int row,
                                       int widthBefore, int widthAfter)
    : count_(count), column_(column), row_(row), widthBefore_(widthBefore), widthAfter_(widthAfter)
{
    if (!DotGrid::contains(column_, row_))
        return;
    pushedOffDots_ = PushedOffDots::count(before, column_, count_, widthBefore_, widthAfter_);
    const int last = lastShifted();
    int first = 0;
    int end = 0;
    if (column_ + count_ - 1 <= last) {
        // The inserted columns fit before the right end: the columns pushed
        // past it are the ones lost.
        first = last - count_ + 1;
        end = last;
    } else {
        // Nothing moves; the inserted columns only overwrite what was there.
        first = column_;
        end = std::min(column_ + count_ - 1, DotGrid::Columns);
    }
    savedFirst_ = first;
    saved_.reserve(std::size_t(end - first + 1) * DotGrid::Rows);
    for (int c = first; c <= end; ++c) {
        const ColumnCells::Cells cells = ColumnCells::read(before, c);
        saved_.insert(saved_.end(), cells.begin(), cells.end());
    }
}

int ColumnInsertRecord::lastShifted() const noexcept
{
    // One column shifts within the pattern as it is, eight within the
    // widened one.
    return std::min(count_ == 1 ? widthBefore_ : widthAfter_, DotGrid::Columns);
}

PatternChange ColumnInsertRecord::change() const
{
    const bool width = widthBefore_ != widthAfter_;
    if (!DotGrid::contains(column_, row_))
        return width ? PatternChange::widthOnly() : PatternChange{};
    const int lastCleared = std::min(column_ + count_ - 1, DotGrid::Columns);
    return PatternChange::columns(column_, std::max(lastShifted(), lastCleared), width);
}

void ColumnInsertRecord::apply(PatternState& state)
{
    state.setWidth(widthAfter_);
    if (count_ == 1)
        Edit::insertColumn(state.grid(), column_, row_, widthBefore_);
    else
        Edit::insertEightColumns(state.grid(), column_, row_, widthAfter_);
}

void ColumnInsertRecord::revert(PatternState& state)
{
    revertColumns(state.grid());
    state.setWidth(widthBefore_);
}

void ColumnInsertRecord::revertColumns(DotGrid& grid) const noexcept
{
    if (!DotGrid::contains(column_, row_))
        return;
    // Moving left from the insert point reads every column before it is
    // overwritten; the loop is empty when nothing had moved.
    const int last = lastShifted();
    for (int c = column_; c <= last - count_; ++c)
        ColumnCells::write(grid, c, ColumnCells::read(grid, c + count_).data());
    const int savedColumns = int(saved_.size()) / DotGrid::Rows;
    for (int k = 0; k < savedColumns; ++k)
        ColumnCells::write(grid, savedFirst_ + k, saved_.data() + std::size_t(k) * DotGrid::Rows);
}
