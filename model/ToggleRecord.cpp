#include "model/ToggleRecord.h"

#include "model/EditOperations.h"

void ToggleRecord::apply(DotGrid& grid) const noexcept
{
    Edit::toggle(grid, column_, row_);
}

void ToggleRecord::revert(DotGrid& grid) const noexcept
{
    Edit::toggle(grid, column_, row_);
}
