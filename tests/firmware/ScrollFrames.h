#pragma once

#include "model/DotGrid.h"
#include "model/ScrollTimeline.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Follows what a simulated display shows against the scroll timeline.
// There is no frame-sync pin: a state in which every cell equals step n's
// picture is step n's frame. From the first frame (step 0 or 1, before
// step 3 is due) each frame must be the next step whose picture differs,
// first shown within one step period plus one update after its time, and
// every unit (a scan group, a digit register) that changes between two
// frames must show one of the two steps whole.
class ScrollFrames {
public:
    struct Scroll {
        int visible;
        int width;
        int gap;
        int speed;
    };
    // updateCycles: how long the display may take to show a picture whole
    // after the program has it (one refresh of every unit).
    ScrollFrames(const DotGrid& grid, const Scroll& scroll, int units, std::uint64_t frequency,
                 std::uint64_t updateCycles);

    // Unit `unit`, made of `cells` (row x visible + column), was shown; state
    // holds every cell (1 lit), row by row.
    void unitShown(int unit, const std::vector<int>& cells, const std::vector<std::uint8_t>& state,
                   std::uint64_t cycle);

    // The step last seen whole, -1 before the first.
    std::int64_t frame() const noexcept { return frame_; }
    // The last step that has been shown, counting the steps whose picture
    // equals the frame's; -1 before the first frame.
    std::int64_t shownThrough() const noexcept { return frame_ < 0 ? -1 : next_ - 1; }
    const std::vector<std::string>& faults() const noexcept { return faults_; }
    // The cycle at which step n's picture is due: n / speed seconds.
    std::uint64_t dueCycle(std::int64_t step) const;
    // Step n's cells, row by row, 1 lit.
    std::vector<std::uint8_t> picture(std::int64_t step) const;

private:
    const std::vector<std::uint8_t>& cached(std::int64_t step);
    std::int64_t nextDistinct(std::int64_t step);
    bool unitEquals(const std::vector<int>& cells, const std::vector<std::uint8_t>& state, std::int64_t step);
    void fault(std::string text);

    const DotGrid& grid_;
    Scroll scroll_;
    ScrollTimeline timeline_;
    std::uint64_t frequency_;
    std::uint64_t updateCycles_;
    std::vector<bool> seen_;
    int unseen_;
    std::int64_t frame_ = -1;
    std::int64_t next_ = -1;
    std::map<std::int64_t, std::vector<std::uint8_t>> pictures_;
    std::vector<std::string> faults_;
};
