#include "model/ScrollTimeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Columns = std::vector<int>;
constexpr int E = ScrollTimeline::Empty;

struct Frame {
    std::int64_t step;
    Columns shown; // visible columns left to right, worked out on paper
};

struct Case {
    const char* name;
    int visible;
    int width;
    int gap;
    std::vector<Frame> frames;
};

// Tape column k holds pattern column (k mod (W + G)) + 1 or nothing; the
// visible column x at step n shows k = n + x - V.
const Case Cases[] = {
    {"gap equal to the strip: one blank step between passes",
     4, 3, 4,
     {{0, {E, E, E, E}},
      {1, {E, E, E, 1}},
      {2, {E, E, 1, 2}},
      {3, {E, 1, 2, 3}},
      {4, {1, 2, 3, E}},
      {5, {2, 3, E, E}},
      {6, {3, E, E, E}},
      {7, {E, E, E, E}},
      {8, {E, E, E, 1}},
      {-1, {3, E, E, E}},
      {7'000'000'000'003, {E, 1, 2, 3}}}},
    {"gap narrower than the strip: the next pass enters before the last leaves",
     4, 3, 2,
     {{0, {2, 3, E, E}},
      {1, {3, E, E, 1}},
      {2, {E, E, 1, 2}},
      {3, {E, 1, 2, 3}},
      {4, {1, 2, 3, E}},
      {5, {2, 3, E, E}},
      {-1, {1, 2, 3, E}},
      {-6, {1, 2, 3, E}}}},
    {"no gap, pattern wider than the strip",
     2, 5, 0,
     {{0, {4, 5}}, {1, {5, 1}}, {2, {1, 2}}, {3, {2, 3}}, {5, {4, 5}}, {-2, {2, 3}}}},
    {"gap wider than the strip",
     3, 2, 5,
     {{0, {E, E, E}},
      {1, {E, E, 1}},
      {2, {E, 1, 2}},
      {3, {1, 2, E}},
      {4, {2, E, E}},
      {5, {E, E, E}},
      {7, {E, E, E}},
      {8, {E, E, 1}}}},
};

} // namespace

TEST(ScrollTimeline, ShowsTheColumnsWorkedOutByHand)
{
    for (const Case& c : Cases) {
        const ScrollTimeline timeline(c.visible, c.width, c.gap);
        for (const Frame& frame : c.frames) {
            Columns shown(std::size_t(c.visible), -1);
            timeline.columnsAt(frame.step, shown);
            EXPECT_EQ(shown, frame.shown) << c.name << ", step " << frame.step;
        }
    }
}

TEST(ScrollTimeline, RepeatsEveryPeriodAtTheExtremesOfTheStep)
{
    // Steps near both ends of the range land where their remainder says.
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const ScrollTimeline timeline(256, 2048, 256);
    const std::int64_t period = 2048 + 256;
    // The period is 2304 = 2^8 x 9, and 2^63 = 2^8 x 2^55 with 2^55 mod 9 = 2
    // (2^6 mod 9 = 1), so 2^63 mod 2304 = 2^8 x 2 = 512.
    EXPECT_EQ(timeline.wrap(max), 511);
    EXPECT_EQ(timeline.wrap(min), period - 512);
    // At step 511 the visible column x shows tape column 255 + x, pattern
    // column 256 + x; at period - 512 the tape column is period - 768 + x.
    Columns at511(256);
    Columns atMinRemainder(256);
    for (int x = 0; x < 256; ++x) {
        at511[std::size_t(x)] = 256 + x;
        atMinRemainder[std::size_t(x)] = int(period) - 768 + x + 1;
    }
    Columns shown(256);
    timeline.columnsAt(max, shown);
    EXPECT_EQ(shown, at511);
    timeline.columnsAt(511, shown);
    EXPECT_EQ(shown, at511);
    timeline.columnsAt(min, shown);
    EXPECT_EQ(shown, atMinRemainder);
}

TEST(ScrollTimeline, StepIsTheWholeColumnsTheTimeIsWorth)
{
    struct Row {
        std::int64_t nanoseconds;
        int speed;
        std::int64_t step;
    };
    const Row rows[] = {
        {0, 20, 0},
        {49'999'999, 20, 0}, // one column every 50 ms at 20 per second
        {50'000'000, 20, 1},
        {1'000'000'000, 20, 20},
        {999'999'999, 200, 199},
        {1'000'000'000, 200, 200},
        {999'999'999, 1, 0},
        {1'000'000'000, 1, 1},
        {3'333'333'334, 3, 10}, // 10.000000002 columns
        {3'333'333'333, 3, 9},  // 9.999999999 columns
        {-1, 20, -1},
        {-50'000'000, 20, -1},
        {-50'000'001, 20, -2},
        // 365 days at 200 per second: 365 x 86400 x 200 columns.
        {365LL * 86'400 * 1'000'000'000, 200, 6'307'200'000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ScrollTimeline::stepAt(row.nanoseconds, row.speed), row.step)
            << row.nanoseconds << " ns at " << row.speed;
}
