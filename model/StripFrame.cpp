#include "model/StripFrame.h"

#include <algorithm>

namespace StripFrame {

std::vector<Mask> patternMasks(const DotGrid& grid, int width)
{
    std::vector<Mask> masks(std::size_t(std::clamp(width, 0, DotGrid::Columns)));
    for (std::size_t k = 0; k < masks.size(); ++k) {
        // A column's 16 cells are consecutive bytes of the grid.
        const std::uint8_t* cells = grid.bytes().data() + DotGrid::indexOf(int(k) + 1, 1);
        Mask mask = 0;
        for (int i = 0; i < DotGrid::Rows; ++i)
            mask |= Mask(cells[i] != 0 ? 1u << i : 0u);
        masks[k] = mask;
    }
    return masks;
}

void frameAt(const ScrollTimeline& timeline, std::int64_t step, std::span<const Mask> pattern,
             std::span<Mask> out)
{
    // Walks the tape from the strip's left end as ScrollTimeline::columnsAt
    // does, straight into the masks: a frame is drawn at every preview
    // tick and needs no column list of its own. Tape column k holds
    // pattern column k + 1 while k < W.
    const std::int64_t period = timeline.period();
    const std::int64_t shown = std::min<std::int64_t>(timeline.width(), std::int64_t(pattern.size()));
    std::int64_t tape = timeline.wrap(timeline.wrap(step) - timeline.visible());
    for (Mask& mask : out) {
        mask = tape < shown ? pattern[std::size_t(tape)] : Mask{0};
        if (++tape == period)
            tape = 0;
    }
}

} // namespace StripFrame
