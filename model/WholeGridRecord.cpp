/*
 * Swaps grid and width together, so the stored pair stays matched.
 */
#include "model/WholeGridRecord.h"

#include <utility>

void WholeGridRecord::exchange(PatternState& state) noexcept
{
    std::swap(state.grid(), other_);
    const int width = state.width();
    state.setWidth(otherWidth_);
    otherWidth_ = width;
}
