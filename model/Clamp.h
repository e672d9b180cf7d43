#pragma once

// The one rule for bringing a number into a range, for the width and for
// every spinner: below the range gives its minimum, above it its maximum.
inline constexpr int clampInto(long long value, int minValue, int maxValue) noexcept
{
    if (value < minValue)
        return minValue;
    if (value > maxValue)
        return maxValue;
    return int(value);
}
