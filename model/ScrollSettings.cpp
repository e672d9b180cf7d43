/*
 * Builds settings that lie within their ranges whatever was stored.
 */
#include "model/ScrollSettings.h"

#include "model/Clamp.h"

namespace {

int inRange(std::optional<long long> value, int fallback, int min, int max) noexcept
{
    return value ? clampInto(*value, min, max) : fallback;
}

} // namespace

ScrollSettings ScrollSettings::fromStored(std::optional<long long> visible,
                                          std::optional<long long> speed,
                                          std::optional<long long> gap) noexcept
{
    ScrollSettings s;
    s.visible = inRange(visible, DefaultVisible, MinVisible, MaxVisible);
    s.speed = inRange(speed, DefaultSpeed, MinSpeed, MaxSpeed);
    // Needs s.visible already set and in range: a stored visible of 300 with no gap gives 256 for
    // both.
    s.gap = inRange(gap, s.visible, MinGap, MaxGap);
    return s;
}
