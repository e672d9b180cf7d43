/*
 * Runs tables of timed operations against a ScrollClock and compares the step it shows after each
 * one with a value worked out by hand. A scenario gets a fresh clock and its operations run on it
 * in order, so an expected step depends on the operations before it. Time is passed in as a
 * number, so the results do not depend on how fast the test runs. A second test checks the playing
 * flag and what stepBy returns.
 */
#include "model/ScrollClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Ms = 1'000'000; // nanoseconds

// One thing done to the clock at a time (in ms), then the step it must
// show at that time, worked out by hand.
struct Op {
    enum Kind { Look, Play, Pause, Speed, Step } kind;
    std::int64_t ms;
    std::int64_t arg; // the speed or the step delta
    std::int64_t expected;
};

struct Scenario {
    const char* name;
    int speed;
    std::vector<Op> ops;
};

// A column lasts 1000 / speed ms. At 20 that is 50 ms; after the change to 200 it is 5 ms, counted
// on from the step 20 already shown, which gives 21 at 1005 ms and 20 + 200 = 220 at 2000 ms.
const Scenario Scenarios[] = {
    {"paused at first: time changes nothing",
     20,
     {{Op::Look, 0, 0, 0}, {Op::Look, 5000, 0, 0}}},
    {"playing counts from the moment play was pressed",
     20,
     {{Op::Play, 1000, 0, 0},
      {Op::Look, 1049, 0, 0},
      {Op::Look, 1050, 0, 1},
      {Op::Look, 2000, 0, 20},
      // A look that comes late (a missed tick) sees the time, not the ticks.
      {Op::Look, 11000, 0, 200}}},
    {"pause keeps the step; play resumes from it",
     10,
     {{Op::Play, 0, 0, 0},
      {Op::Pause, 250, 0, 2},  // 2.5 columns: the half is dropped
      {Op::Look, 9000, 0, 2},
      {Op::Play, 9000, 0, 2},
      {Op::Look, 9099, 0, 2},
      {Op::Look, 9100, 0, 3}}},
    {"steps while paused, forward and back past zero",
     20,
     {{Op::Step, 0, 1, 1}, {Op::Step, 0, 1, 2}, {Op::Step, 0, -3, -1}, {Op::Look, 700, 0, -1}}},
    {"steps are ignored while playing",
     20,
     {{Op::Play, 0, 0, 0}, {Op::Step, 100, 5, 2}, {Op::Look, 100, 0, 2}}},
    {"a new speed applies from its moment, the step shown then kept",
     20,
     {{Op::Play, 0, 0, 0},
      {Op::Speed, 1000, 200, 20},
      {Op::Look, 1004, 0, 20},
      {Op::Look, 1005, 0, 21},
      {Op::Look, 2000, 0, 220},
      {Op::Speed, 2000, 1, 220},
      {Op::Look, 2999, 0, 220},
      {Op::Look, 3000, 0, 221}}},
    {"a new speed while paused takes effect at play",
     20,
     {{Op::Speed, 0, 100, 0}, {Op::Play, 500, 0, 0}, {Op::Look, 510, 0, 1}}},
};

void apply(ScrollClock& clock, const Op& op)
{
    const std::int64_t now = op.ms * Ms;
    switch (op.kind) {
    case Op::Look: break;
    case Op::Play: clock.play(now); break;
    case Op::Pause: clock.pause(now); break;
    case Op::Speed: clock.setSpeed(int(op.arg), now); break;
    // The result is dropped here because the step compared afterwards already tells whether the
    // delta was taken.
    case Op::Step: clock.stepBy(op.arg); break;
    }
}

} // namespace

TEST(ScrollClock, FollowsTimeThroughPlayPauseStepsAndSpeedChanges)
{
    for (const Scenario& scenario : Scenarios) {
        ScrollClock clock(scenario.speed);
        for (std::size_t i = 0; i < scenario.ops.size(); ++i) {
            const Op& op = scenario.ops[i];
            apply(clock, op);
            EXPECT_EQ(clock.step(op.ms * Ms), op.expected)
                << scenario.name << ", operation " << i << " at " << op.ms << " ms";
        }
    }
}

TEST(ScrollClock, ReportsWhetherAStepWasTaken)
{
    ScrollClock clock(20);
    EXPECT_FALSE(clock.playing());
    EXPECT_TRUE(clock.stepBy(1));
    clock.play(0);
    EXPECT_TRUE(clock.playing());
    EXPECT_FALSE(clock.stepBy(1));
    clock.pause(0);
    EXPECT_FALSE(clock.playing());
    // No time passes between play and pause, so only the accepted stepBy counts; the refused one
    // must leave no trace.
    EXPECT_EQ(clock.step(0), 1);
}
