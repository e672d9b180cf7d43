#include "model/ScrollTimeline.h"

namespace {

// Floor division and its remainder for a positive divisor, so that
// positions left of step 0 land in the period like the others.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) noexcept
{
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace

std::int64_t ScrollTimeline::wrap(std::int64_t step) const noexcept
{
    return floorMod(step, period());
}

void ScrollTimeline::columnsAt(std::int64_t step, std::span<int> out) const noexcept
{
    // One division for the first column; the others follow it along the
    // tape, wrapping at the period. Wrapping the step first keeps
    // step - V far from overflow.
    const std::int64_t p = period();
    std::int64_t tape = floorMod(wrap(step) - visible_, p);
    for (int& column : out) {
        column = tape < width_ ? int(tape) + 1 : Empty;
        if (++tape == p)
            tape = 0;
    }
}

std::int64_t ScrollTimeline::stepAt(std::int64_t nanoseconds, int speed) noexcept
{
    return floorDiv(nanoseconds * speed, 1'000'000'000);
}
