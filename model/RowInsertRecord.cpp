/*
 * Undoes a row insert by writing the whole saved column back, as the grid no longer holds the dot
 * shifted off its end.
 */
#include "model/RowInsertRecord.h"

#include "model/EditOperations.h"

RowInsertRecord::RowInsertRecord(const DotGrid& before, Direction direction, int column,
                                 int row) noexcept
    : direction_(direction), column_(column), row_(row), before_(ColumnCells::read(before, column))
{
}

void RowInsertRecord::apply(PatternState& state)
{
    if (direction_ == Direction::Above)
        Edit::insertAbove(state.grid(), column_, row_);
    else
        Edit::insertBelow(state.grid(), column_, row_);
}

void RowInsertRecord::revert(PatternState& state)
{
    // Without a named cell apply changed nothing.
    if (changesSomething())
        ColumnCells::write(state.grid(), column_, before_.data());
}
