#pragma once

#include <cstdint>
#include <span>

// Where the pattern stands on the scrolling strip, as a function of the
// number of whole-column steps taken since the start.
//
// The strip shows V visible columns, numbered x = 0..V-1 from the left.
// Behind it runs an endless tape of period P = W + G columns: tape column k
// holds pattern column (k mod P) + 1 when k mod P < W, and is empty for
// the G columns after the pattern. At step n the visible column x shows
// tape column k = n + x - V, so:
//  - at step 0 the pattern's column 1 stands just right of the strip;
//  - at step 1 it is the rightmost visible column, and every further step
//    moves the whole strip one column to the left;
//  - the pattern's column W leaves on the left at step W + V, and the G
//    empty columns that follow it on the tape pass before column 1 enters
//    again at step P + 1. With G = V the strip is blank for exactly one
//    step between two passes; with G < V the next pass enters while the
//    last one is still leaving.
// The picture repeats every P steps, and any step, negative ones included,
// is a valid position, so stepping back from step 0 needs no special case.
class ScrollTimeline {
public:
    // A visible column that shows the gap between two passes.
    static constexpr int Empty = 0;

    // visible >= 1, width >= 0, gap >= 0, width + gap >= 1.
    ScrollTimeline(int visible, int width, int gap) noexcept
        : visible_(visible), width_(width), gap_(gap)
    {
    }

    int visible() const noexcept { return visible_; }
    int width() const noexcept { return width_; }
    int gap() const noexcept { return gap_; }
    // P: the steps after which the strip shows the same columns again.
    std::int64_t period() const noexcept { return std::int64_t{width_} + gap_; }

    // The pattern column (1..W), or Empty, at each visible column x =
    // 0..out.size()-1 at step n.
    void columnsAt(std::int64_t step, std::span<int> out) const noexcept;

    // The same position as step, brought into 0..P-1.
    std::int64_t wrap(std::int64_t step) const noexcept;

    // Steps taken after `nanoseconds` of playing at `speed` columns per
    // second: floor(nanoseconds x speed / 10^9). Exact for any time up to
    // a year at speeds up to 200; negative times round down too.
    static std::int64_t stepAt(std::int64_t nanoseconds, int speed) noexcept;

private:
    int visible_;
    int width_;
    int gap_;
};
