#include "model/RowInsertRecord.h"

#include "model/EditOperations.h"

RowInsertRecord::RowInsertRecord(const DotGrid& before, Direction direction, int column,
                                 int row) noexcept
    : direction_(direction), column_(column), row_(row), before_(ColumnCells::read(before, column))
{
}

void RowInsertRecord::apply(DotGrid& grid) const noexcept
{
    if (direction_ == Direction::Above)
        Edit::insertAbove(grid, column_, row_);
    else
        Edit::insertBelow(grid, column_, row_);
}

void RowInsertRecord::revert(DotGrid& grid) const noexcept
{
    if (changesGrid())
        ColumnCells::write(grid, column_, before_.data());
}
