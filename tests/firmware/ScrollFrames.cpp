/*
 * Checks the units a display shows, one call at a time, against the pictures a ScrollTimeline
 * predicts. Nothing is judged until every unit has been shown once; then the state is searched for
 * a first frame, and from there on it is compared with the current step and the next step that
 * looks different. Pictures are built on demand, cached by step and dropped as the frames move on.
 * Mismatches and wrong times are collected as text and do not stop the checking.
 */
#include "firmware/ScrollFrames.h"

namespace {

constexpr std::size_t MaxFaults = 8;

} // namespace

ScrollFrames::ScrollFrames(const DotGrid& grid, const Scroll& scroll, int units, std::uint64_t frequency,
                           std::uint64_t updateCycles)
    : grid_(grid), scroll_(scroll), timeline_(scroll.visible, scroll.width, scroll.gap), frequency_(frequency),
      updateCycles_(updateCycles), seen_(std::size_t(units), false), unseen_(units)
{
}

std::uint64_t ScrollFrames::dueCycle(std::int64_t step) const
{
    // Multiplying before dividing keeps the fraction of a second: at 16000000 Hz and speed 30,
    // step 1 is due at cycle 533333, rounded down. The speed must not be 0.
    return std::uint64_t(step) * frequency_ / std::uint64_t(scroll_.speed);
}

std::vector<std::uint8_t> ScrollFrames::picture(std::int64_t step) const
{
    std::vector<int> columns(std::size_t(scroll_.visible));
    timeline_.columnsAt(step, columns);
    std::vector<std::uint8_t> cells(std::size_t(16 * scroll_.visible), 0);
    // Cells of Empty columns keep their 0. The grid counts rows from 1, the cells from 0, hence r
    // + 1.
    for (int x = 0; x < scroll_.visible; ++x)
        for (int r = 0; r < 16; ++r)
            if (columns[std::size_t(x)] != ScrollTimeline::Empty)
                cells[std::size_t(r * scroll_.visible + x)] = grid_.cell(columns[std::size_t(x)], r + 1) ? 1 : 0;
    return cells;
}

const std::vector<std::uint8_t>& ScrollFrames::cached(std::int64_t step)
{
    auto found = pictures_.find(step);
    if (found == pictures_.end())
        found = pictures_.emplace(step, picture(step)).first;
    // The reference survives later insertions, since std::map does not move its elements;
    // nextDistinct compares two of them at once. Only the erase there ends one.
    return found->second;
}

std::int64_t ScrollFrames::nextDistinct(std::int64_t step)
{
    // Steps whose picture equals the one before cannot be told apart: the
    // next frame to look for is the first that differs.
    const std::int64_t last = step + timeline_.period() + scroll_.visible + 1;
    std::int64_t n = step + 1;
    // The bound ends the search when no picture differs, as on a blank grid; n is then last.
    while (n < last && cached(n) == cached(step))
        ++n;
    // Only the pictures between the current frame and the next are needed.
    pictures_.erase(pictures_.begin(), pictures_.lower_bound(step));
    return n;
}

bool ScrollFrames::unitEquals(const std::vector<int>& cells, const std::vector<std::uint8_t>& state,
                              std::int64_t step)
{
    const std::vector<std::uint8_t>& expected = cached(step);
    // Only the unit's own cells count, so a display halfway between two frames can pass unit by
    // unit.
    for (int cell : cells)
        if (state[std::size_t(cell)] != expected[std::size_t(cell)])
            return false;
    return true;
}

void ScrollFrames::fault(std::string text)
{
    if (faults_.size() < MaxFaults)
        faults_.push_back(std::move(text));
}

void ScrollFrames::unitShown(int unit, const std::vector<int>& cells, const std::vector<std::uint8_t>& state,
                             std::uint64_t cycle)
{
    if (!seen_[std::size_t(unit)]) {
        seen_[std::size_t(unit)] = true;
        --unseen_;
    }
    if (unseen_ > 0)
        return;
    const std::string at = " at cycle " + std::to_string(cycle);
    if (frame_ < 0) {
        // Step 0 is tried first, so if steps 0 and 1 look alike the frame is 0 and nextDistinct
        // passes over step 1.
        for (std::int64_t first : {0, 1})
            if (state == cached(first)) {
                frame_ = first;
                next_ = nextDistinct(first);
                return;
            }
        if (cycle > dueCycle(3))
            fault("no first frame (step 0 or 1) before step 3 is due" + at);
        return;
    }
    if (state == cached(next_)) {
        const std::uint64_t due = dueCycle(next_);
        // With 16000000 Hz and speed 10, step 4 is due at 6400000 and may appear up to 8000000
        // plus updateCycles_.
        const std::uint64_t latest = due + frequency_ / std::uint64_t(scroll_.speed) + updateCycles_;
        if (cycle < due || cycle > latest)
            fault("step " + std::to_string(next_) + " first shown" + at + ", due at " + std::to_string(due));
        // The frame is taken even when its time was wrong, so checking goes on from what is really
        // shown.
        frame_ = next_;
        next_ = nextDistinct(frame_);
        return;
    }
    if (!unitEquals(cells, state, frame_) && !unitEquals(cells, state, next_))
        fault("unit " + std::to_string(unit) + " shows neither step " + std::to_string(frame_) + " nor step " +
              std::to_string(next_) + at);
}
