#include "model/StripFrame.h"

#include <gtest/gtest.h>

#include <vector>

using StripFrame::Mask;

namespace {

// Columns 1..4 of a small pattern, and a lit column 5 beyond its width.
DotGrid smallPattern()
{
    DotGrid grid;
    grid.setCell(1, 1, true);
    grid.setCell(1, 16, true);
    grid.setCell(2, 2, true);
    for (int r = 1; r <= 16; ++r)
        grid.setCell(4, r, true);
    grid.setCell(5, 3, true);
    return grid;
}

} // namespace

TEST(StripFrame, PatternMasksHoldRowROnBitRMinusOne)
{
    EXPECT_EQ(StripFrame::patternMasks(smallPattern(), 4),
              (std::vector<Mask>{0x8001, 0x0002, 0x0000, 0xFFFF}));
    EXPECT_EQ(StripFrame::patternMasks(smallPattern(), 5).back(), Mask{0x0004});
    EXPECT_TRUE(StripFrame::patternMasks(smallPattern(), 0).empty());
    EXPECT_EQ(StripFrame::patternMasks(DotGrid{}, 3000).size(), std::size_t{2048});
}

TEST(StripFrame, FrameShowsTheTimelinesColumnsAndDarkGaps)
{
    const std::vector<Mask> pattern = StripFrame::patternMasks(smallPattern(), 4);
    const ScrollTimeline timeline(4, 4, 1); // period 5
    struct Row {
        long long step;
        std::vector<Mask> frame;
    };
    // Visible column x at step n shows tape column (n + x - 4) mod 5; tape
    // columns 0..3 are pattern columns 1..4, tape column 4 the gap.
    const Row rows[] = {
        {0, {0x0002, 0x0000, 0xFFFF, 0x0000}},
        {2, {0xFFFF, 0x0000, 0x8001, 0x0002}},
        {4, {0x8001, 0x0002, 0x0000, 0xFFFF}},
        {-1, {0x8001, 0x0002, 0x0000, 0xFFFF}},
    };
    for (const Row& row : rows) {
        std::vector<Mask> frame(4, 0x1234);
        StripFrame::frameAt(timeline, row.step, pattern, frame);
        EXPECT_EQ(frame, row.frame) << "step " << row.step;
    }
}
