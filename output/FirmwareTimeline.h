#pragma once

// The two numbers a firmware needs to follow the scrolling timeline: the
// tape's period and the step it shows first. A moving pattern starts at
// step 0 and repeats every W + G steps. A still one (speed 0) stands at
// step V of a tape with a gap of V, where visible column x shows pattern
// column x + 1 and the columns past W are dark, whatever G is.
struct FirmwareTimeline {
    int period = 1;
    int startStep = 0;

    static FirmwareTimeline of(int width, int visible, int speed, int gap) noexcept
    {
        if (speed == 0)
            return {width + visible, visible};
        return {width + gap, 0};
    }

    friend bool operator==(const FirmwareTimeline&, const FirmwareTimeline&) = default;
};
