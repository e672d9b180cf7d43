/*
 * Derives the step from an anchor, which is moved to now before playing or the speed changes, so
 * time already played keeps its old speed.
 */
#include "model/ScrollClock.h"

#include "model/ScrollTimeline.h"

std::int64_t ScrollClock::step(std::int64_t now) const noexcept
{
    if (!playing_)
        return anchorStep_;
    return anchorStep_ + ScrollTimeline::stepAt(now - anchorTime_, speed_);
}

void ScrollClock::anchorAt(std::int64_t now) noexcept
{
    // Must come before the new time is stored, because step reads the old one.
    anchorStep_ = step(now);
    anchorTime_ = now;
}

void ScrollClock::play(std::int64_t now) noexcept
{
    anchorAt(now);
    playing_ = true;
}

void ScrollClock::pause(std::int64_t now) noexcept
{
    anchorAt(now);
    playing_ = false;
}

void ScrollClock::setSpeed(int speed, std::int64_t now) noexcept
{
    anchorAt(now);
    speed_ = speed;
}

bool ScrollClock::stepBy(std::int64_t delta) noexcept
{
    if (playing_)
        return false;
    anchorStep_ += delta;
    return true;
}
