#pragma once

#include <cstdint>

// The scrolling preview's position in whole-column steps, driven by time
// rather than by the ticks that ask for it: while playing, the step is the
// one reached at an anchor plus the steps that the time since the anchor is
// worth at the speed (ScrollTimeline::stepAt). Times are nanoseconds on any
// monotonic clock, passed in, so a late or missed tick changes nothing.
class ScrollClock {
public:
    explicit ScrollClock(int speed) noexcept : speed_(speed) {}

    bool playing() const noexcept { return playing_; }

    // The step shown at time now.
    std::int64_t step(std::int64_t now) const noexcept;

    // Starts or stops moving from the step shown at now; no step is lost
    // or repeated across a pause.
    void play(std::int64_t now) noexcept;
    void pause(std::int64_t now) noexcept;
    // Changes the speed from now on, keeping the step shown at now.
    void setSpeed(int speed, std::int64_t now) noexcept;
    // Moves by whole columns while paused (positive: the pattern moves
    // left, as when playing). Ignored while playing. True when it moved.
    bool stepBy(std::int64_t delta) noexcept;

private:
    void anchorAt(std::int64_t now) noexcept;

    int speed_;
    bool playing_ = false;
    std::int64_t anchorStep_ = 0;
    std::int64_t anchorTime_ = 0;
};
