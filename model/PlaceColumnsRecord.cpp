#include "model/PlaceColumnsRecord.h"

#include "model/ColumnCells.h"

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
    : block_(std::move(block)), mode_(mode), at_(at), widthBefore_(width), widthAfter_(widthAfter)
{
    const int count = block_.columns();
    saved_.reserve(std::size_t(count) * DotGrid::Rows);
    for (int c = savedFirst(); c < savedFirst() + count; ++c) {
        const ColumnCells::Cells cells = ColumnCells::read(before, c);
        saved_.insert(saved_.end(), cells.begin(), cells.end());
    }
}

int PlaceColumnsRecord::savedFirst() const noexcept
{
    // An insert pushes the grid's last columns off its end; an overwrite
    // covers the block's own columns.
    return mode_ == ColumnPlacement::Mode::Insert ? DotGrid::Columns - block_.columns() + 1 : at_;
}

int PlaceColumnsRecord::lastColumn() const noexcept
{
    return mode_ == ColumnPlacement::Mode::Insert ? DotGrid::Columns
                                                  : at_ + block_.columns() - 1;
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
    const int count = block_.columns();
    if (mode_ == ColumnPlacement::Mode::Insert)
        // From the right end, so that each column is read before it is
        // overwritten.
        for (int c = DotGrid::Columns; c >= at_ + count; --c)
            ColumnCells::write(grid, c, ColumnCells::read(grid, c - count).data());
    for (int k = 1; k <= count; ++k)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(at_ + k - 1, r, block_.cell(k, r));
}

void PlaceColumnsRecord::takeBlockOut(DotGrid& grid) const noexcept
{
    const int count = block_.columns();
    if (mode_ == ColumnPlacement::Mode::Insert)
        for (int c = at_; c + count <= DotGrid::Columns; ++c)
            ColumnCells::write(grid, c, ColumnCells::read(grid, c + count).data());
    for (int k = 0; k < count; ++k)
        ColumnCells::write(grid, savedFirst() + k, saved_.data() + std::size_t(k) * DotGrid::Rows);
}
