/*
 * Judges successive display states against the pictures that a scrolling or still pattern should
 * give. The first states are searched for a first frame; after that every unit must match the
 * current or the next picture, and once all match the next one it becomes the current. Taking a
 * frame records it and checks its time, and must come before the next picture is sought, because
 * that search starts from the last recorded frame. Errors are gathered as text and checking
 * continues.
 */
#include "StepChecker.h"

#include "model/ScrollTimeline.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxErrors = 20;
// In seconds; a still picture has no step 3 from which a deadline could be derived.
constexpr double StillDeadline = 0.1;

} // namespace

StepChecker::StepChecker(const DotGrid& grid, int width, Settings settings)
    : grid_(grid), width_(width), settings_(settings)
{
}

StepChecker::Image StepChecker::imageAt(std::int64_t step) const
{
    const int visible = settings_.visible;
    std::vector<int> columns(std::size_t(visible), ScrollTimeline::Empty);
    // A still picture stands at the left edge whatever the step: width 8 on 32 visible columns
    // gives columns 1 to 8, then 24 Empty ones.
    if (settings_.speed == 0) {
        for (int x = 0; x < visible && x < width_; ++x)
            columns[std::size_t(x)] = x + 1;
    } else {
        ScrollTimeline(visible, width_, settings_.gap).columnsAt(step, columns);
    }
    Image image(std::size_t(16 * visible), 0);
    for (int x = 0; x < visible; ++x)
        for (int row = 0; row < 16; ++row)
            if (columns[std::size_t(x)] != ScrollTimeline::Empty)
                image[std::size_t(row * visible + x)] = grid_.cell(columns[std::size_t(x)], row + 1) ? 1 : 0;
    return image;
}

bool StepChecker::matches(const ShownUnit& unit, const Image& image, int visible)
{
    // An undefined unit matches nothing, not even a dark picture, so a display that is still off
    // cannot pass as a blank frame.
    return unit.defined && std::all_of(unit.leds.begin(), unit.leds.end(), [&](const ShownUnit::Led& led) {
               return (image[std::size_t(led.row * visible + led.column)] != 0) == led.lit;
           });
}

bool StepChecker::allMatch(const std::vector<ShownUnit>& units, const Image& image) const
{
    return std::all_of(units.begin(), units.end(),
                       [&](const ShownUnit& unit) { return matches(unit, image, settings_.visible); });
}

void StepChecker::error(std::string text)
{
    if (errors_.size() < MaxErrors)
        errors_.push_back(std::move(text));
}

void StepChecker::takeFrame(std::int64_t step, double time)
{
    frames_.push_back({step, time});
    // A still picture has no step times, so worstDelay_ stays 0; this also avoids dividing by a
    // speed of 0.
    if (settings_.speed == 0)
        return;
    const double begins = double(step) / settings_.speed;
    const double delay = time - begins;
    worstDelay_ = std::max(worstDelay_, delay);
    // The small tolerance absorbs floating-point rounding for a frame shown exactly when its step
    // begins.
    if (delay < -1e-9)
        error("step " + std::to_string(step) + " shown at " + std::to_string(time) + " s, before it begins at " +
              std::to_string(begins) + " s");
    // At speed 20 with updateSeconds 0.01, step 5 begins at 0.25 s and may first show up to 0.25 +
    // 0.05 + 0.01 = 0.31 s.
    if (delay > 1.0 / settings_.speed + settings_.updateSeconds)
        error("step " + std::to_string(step) + " shown at " + std::to_string(time) + " s, " +
              std::to_string(delay * 1000) + " ms after it begins");
}

// The next step whose picture differs from the current one: steps that
// look alike cannot be told apart on the display.
void StepChecker::advanceNext()
{
    if (settings_.speed == 0)
        return;
    const std::int64_t period = std::int64_t(width_) + settings_.gap;
    std::int64_t step = frames_.back().step + 1;
    // The search is bounded, as a pattern whose steps all look alike would never end it. With
    // width 24 and gap 8, steps 1 to 32 are tried after step 0.
    for (; step <= frames_.back().step + period; ++step) {
        next_ = imageAt(step);
        if (next_ != current_)
            break;
    }
    nextStep_ = step;
}

void StepChecker::takeFirstFrame(double time, const std::vector<ShownUnit>& units)
{
    // Step 0 goes first, so when both steps look alike the frame counts as step 0.
    for (std::int64_t step : {0, 1}) {
        Image image = imageAt(step);
        if (!allMatch(units, image))
            continue;
        // At speed 30 the deadline is 3 / 30 = 0.1 s. A later picture is reported but still taken
        // as the first frame.
        const double deadline = settings_.speed == 0 ? StillDeadline : 3.0 / settings_.speed;
        if (time >= deadline)
            error("the first picture came at " + std::to_string(time) + " s, after " + std::to_string(deadline) +
                  " s");
        current_ = std::move(image);
        takeFrame(step, time);
        advanceNext();
        return;
    }
}

void StepChecker::observe(double time, const std::vector<ShownUnit>& units)
{
    if (frames_.empty()) {
        takeFirstFrame(time, units);
        return;
    }
    const bool still = settings_.speed == 0;
    for (const ShownUnit& unit : units) {
        // Units may differ in which of the two pictures they show, as an update reaches them one
        // after another. For a still picture next_ is never filled, so it must not be read.
        if (matches(unit, current_, settings_.visible) || (!still && matches(unit, next_, settings_.visible)))
            continue;
        const ShownUnit::Led& first = unit.leds.front();
        error("at " + std::to_string(time) + " s the unit with the LED at row " + std::to_string(first.row) +
              ", column " + std::to_string(first.column) + (unit.defined ? " shows" : " shows nothing defined,") +
              " neither step " + std::to_string(frames_.back().step) +
              (still ? std::string() : " nor step " + std::to_string(nextStep_)));
        // One error per state is enough; the current and next pictures stay as they were for the
        // next call.
        return;
    }
    if (!still && allMatch(units, next_)) {
        // Copied before advanceNext, which overwrites next_ and compares it with current_.
        current_ = next_;
        takeFrame(nextStep_, time);
        advanceNext();
    }
}
