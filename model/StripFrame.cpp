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
    std::vector<int> columns(out.size());
    timeline.columnsAt(step, columns);
    for (std::size_t x = 0; x < out.size(); ++x) {
        const int c = columns[x];
        out[x] = c == ScrollTimeline::Empty || std::size_t(c) > pattern.size()
                     ? Mask{0}
                     : pattern[std::size_t(c) - 1];
    }
}

} // namespace StripFrame
