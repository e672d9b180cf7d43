#pragma once

#include "ShownUnit.h"
#include "model/DotGrid.h"

#include <cstdint>
#include <string>
#include <vector>

// Compares what a display shows with the scrolling timeline, state after
// state. A state in which every unit equals one step is that step's
// frame. From the first frame on, every unit must show the last frame's
// step or the next step that looks different, until all of them show the
// next (so no step is skipped); each frame must first show within one step
// period plus one update after its step begins, and never before. The
// first frame must be step 0 or 1 and come before step 3 begins (within
// 0.1 s for a still picture, which must then never change).
class StepChecker {
public:
    struct Settings {
        int visible;
        int speed;  // columns per second; 0 a still picture
        int gap;
        double updateSeconds;  // the longest an update of the display may take
    };
    struct Frame {
        std::int64_t step;
        double time;
    };

    StepChecker(const DotGrid& grid, int width, Settings settings);

    void observe(double time, const std::vector<ShownUnit>& units);

    const std::vector<Frame>& frames() const noexcept { return frames_; }
    // At most a few dozen, the first ones.
    const std::vector<std::string>& errors() const noexcept { return errors_; }
    // The latest any frame came after its step began, in seconds.
    double worstDelay() const noexcept { return worstDelay_; }

private:
    using Image = std::vector<std::uint8_t>;  // 16 x V, 1 lit

    Image imageAt(std::int64_t step) const;
    static bool matches(const ShownUnit& unit, const Image& image, int visible);
    bool allMatch(const std::vector<ShownUnit>& units, const Image& image) const;
    void takeFirstFrame(double time, const std::vector<ShownUnit>& units);
    void takeFrame(std::int64_t step, double time);
    void advanceNext();
    void error(std::string text);

    const DotGrid& grid_;
    int width_;
    Settings settings_;
    std::vector<Frame> frames_;
    std::vector<std::string> errors_;
    Image current_;
    std::int64_t nextStep_ = 0;
    Image next_;
    double worstDelay_ = 0;
};
