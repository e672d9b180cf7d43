/*
 * Applying and reverting are the same toggle, so the calls must alternate.
 */
#include "model/ToggleRecord.h"

#include "model/EditOperations.h"

void ToggleRecord::apply(PatternState& state)
{
    Edit::toggle(state.grid(), column_, row_);
}

void ToggleRecord::revert(PatternState& state)
{
    Edit::toggle(state.grid(), column_, row_);
}
