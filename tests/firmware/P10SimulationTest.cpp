// The p10 firmware built with avr-gcc and run in simavr against HUB12
// panels; what the LEDs show is compared with the scrolling timeline, step
// after step (StepChecker.h).
#include "FirmwareBuild.h"
#include "Hub12Panels.h"
#include "SimulatedAvr.h"
#include "SimulatedPatterns.h"
#include "StepChecker.h"
#include "output/PatternFile.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using SimulatedPatterns::distinct;
using SimulatedPatterns::Pattern;
using SimulatedPatterns::widest;

// An arrow pointing right above a wedge: its mirror or its upside-down
// shows differently.
DotGrid arrow()
{
    return GridText::fromRows({"........", "....X...", "....XX..", "....XXX.", "XXXXXXXX", "XXXXXXXX", "....XXX.",
                               "....XX..", "....X...", "........", "X.......", "XX......", "XXX.....", "XXXX....",
                               "XXXXX...", "XXXXXX.."});
}

const Pattern& narrow()
{
    // Built once and kept for the whole run, since the cases refer to it without copying.
    static const Pattern pattern{arrow(), 8};
    return pattern;
}

struct Case {
    std::string what;
    int panels;
    // Must outlive the case, which holds no copy.
    const Pattern& pattern;
    // Empty means that the option is not given and the gap expected is the visible width, 32
    // columns per panel.
    std::optional<int> gap;
    int speed;
    // The steps to follow; 0: three periods, so that two whole passes are
    // seen whatever the gap.
    int steps = 0;
};

// A scan group is shown every 1 ms, so a picture is whole 4 ms after the
// refresh takes it, which it does at the first millisecond after it is
// drawn: 5 ms beyond the step period.
constexpr double UpdateSeconds = 0.005;
// Each group must be shown again within 5 ms.
constexpr double GroupPeriodLimit = 0.005;

// Results of one run, times in seconds. simulate() fills the fields by position, so a new one must
// be added in both places.
struct Simulation {
    std::vector<StepChecker::Frame> frames;
    std::vector<std::string> errors;
    std::vector<std::string> problems;
    double worstDelay = 0;
    // The longest time between two rising OE edges of the same group.
    double longestGroupPeriod = 0;
    // The longest time OE stayed low: a group's bytes going out.
    double longestDark = 0;
};

// Runs the elf with its SPI and pins wired to the panel model and measures the refresh alongside.
// The timeline is judged by the checker, the timing of the OE line by the listener itself.
Simulation simulate(const std::string& elf, const Case& c)
{
    const int visible = 32 * c.panels;
    const int gap = c.gap ? *c.gap : visible;
    Hub12Panels panels(c.panels);
    StepChecker checker(c.pattern.grid, c.pattern.width, {visible, c.speed, gap, UpdateSeconds});
    // Empty until a group is first lit, so that the time from power-up to the first show does not
    // count as a period.
    std::array<std::optional<double>, 4> lastLit;
    double longest = 0;
    double longestDark = 0;
    // Likewise empty until OE first falls: the dark time before the first show is not measured.
    std::optional<double> oeFell;
    // OE counts as low at the start, so the first high level is a rising edge.
    bool oeHigh = false;
    // Set once the simulator exists, which in turn needs the finished listener. The pin handler
    // reads the clock through it, so no OE edge may be reported earlier.
    SimulatedAvr* avr = nullptr;
    SimulatedAvr::Listener listener;
    listener.spiBits = [&](const std::vector<bool>& bits) {
        for (bool bit : bits)
            panels.clockBit(bit);
    };
    listener.pin = [&](char port, int bit, bool level) {
        // Stays empty for pins that lead to no panel line.
        std::optional<Hub12Panels::Line> line;
        if (port == 'B' && bit == 0)
            line = Hub12Panels::Line::Latch;
        else if (port == 'B' && bit == 1)
            line = Hub12Panels::Line::OutputEnable;
        else if (port == 'D' && bit == 6)
            line = Hub12Panels::Line::A;
        else if (port == 'D' && bit == 7)
            line = Hub12Panels::Line::B;
        if (!line)
            return;
        // Must come before panels.set() below: the group is read as it stands before the model
        // gets this edge. A and B therefore have to be switched before OE rises, or the show is
        // booked to another group.
        if (*line == Hub12Panels::Line::OutputEnable && level && !oeHigh) {
            auto& last = lastLit[std::size_t(panels.group())];
            // Measured against the old time before it is overwritten. Shows at 10 ms and 14 ms
            // give a period of 4 ms.
            if (last)
                longest = std::max(longest, avr->now() - *last);
            last = avr->now();
            if (oeFell)
                longestDark = std::max(longestDark, avr->now() - *oeFell);
        }
        if (*line == Hub12Panels::Line::OutputEnable && !level && oeHigh)
            oeFell = avr->now();
        // Updated after both edge tests, which compare the new level with the previous one.
        if (*line == Hub12Panels::Line::OutputEnable)
            oeHigh = level;
        // The model gets each change of the four lines, the checker only those for which set()
        // returns true.
        if (panels.set(*line, level))
            checker.observe(avr->now(), panels.units());
    };
    SimulatedAvr simulated(elf, listener);
    avr = &simulated;
    const int steps = c.steps != 0 ? c.steps : 3 * (c.pattern.width + gap);
    // Three periods of 27 steps at speed 37 take 81.5 / 37, about 2.2 s. A still picture gets 0.3
    // s, around 75 rounds of the four groups at 1 ms each.
    const double seconds = c.speed == 0 ? 0.3 : (steps + 0.5) / c.speed;
    EXPECT_TRUE(simulated.runUntil(seconds)) << c.what << ": the program stopped";
    return {checker.frames(), checker.errors(), simulated.problems(), checker.worstDelay(), longest, longestDark};
}

std::vector<std::string> options(const Case& c)
{
    std::vector<std::string> words = {"--firmware", "p10:" + std::to_string(c.panels), "--speed",
                                      std::to_string(c.speed)};
    // Without a gap the firmware has to come to the same default as simulate().
    if (c.gap)
        words.insert(words.end(), {"--gap", std::to_string(*c.gap)});
    return words;
}

// The folder must stay in scope until simulate() returns, as the elf lies in it.
Simulation buildAndRun(const Case& c)
{
    TempDir folder;
    const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c));
    // A fatal assertion cannot be used in a function that returns a value. The empty result fails
    // in expectFollowsTheTimeline instead, having neither a group period nor a frame.
    if (elf.empty())
        return {};
    return simulate(elf, c);
}

void expectFollowsTheTimeline(const Case& c, const Simulation& run)
{
    EXPECT_TRUE(run.problems.empty()) << c.what << ": " << testing::PrintToString(run.problems);
    EXPECT_TRUE(run.errors.empty()) << c.what << ": " << testing::PrintToString(run.errors);
    // Without this, a period of 0 would pass the limit below although nothing had been measured.
    EXPECT_GT(run.longestGroupPeriod, 0) << c.what << ": a group was never shown twice";
    EXPECT_LE(run.longestGroupPeriod, GroupPeriodLimit) << c.what;
    // Also guards frames.back() below, which needs an element.
    ASSERT_FALSE(run.frames.empty()) << c.what << ": no whole picture";
    if (c.speed == 0) {
        EXPECT_EQ(run.frames.size(), 1U) << c.what;
        return;
    }
    const int period = c.pattern.width + (c.gap ? *c.gap : 32 * c.panels);
    // One step less than was run: at 200 steps a second the run ends 2.5 ms after the last step
    // begins, within the 5 ms its picture may take. With 100 steps, step 99 must be seen.
    const int seen = c.steps != 0 ? c.steps - 1 : 2 * period;
    EXPECT_GE(run.frames.back().step, seen) << c.what;
}

} // namespace

TEST(P10Simulation, ShowsEveryStepOfTwoPassesWholeAndOnTime)
{
    // Speeds 37 and 150 give steps of about 27.03 and 6.67 ms, which are no whole number of
    // milliseconds, so rounding errors that add up would show. Gap 3 with W = 8 repeats every 11
    // columns, almost six times across 64.
    const std::vector<Case> cases = {
        {"p10:1, W = 8, default gap", 1, narrow(), std::nullopt, 200},
        {"p10:1, W = 24, gap 0", 1, distinct(), 0, 200},
        {"p10:1, W = 24, gap 3, 37 columns a second", 1, distinct(), 3, 37},
        {"p10:2, W = 24, default gap", 2, distinct(), std::nullopt, 200},
        {"p10:2, W = 8, gap 3 (several copies at once)", 2, narrow(), 3, 150},
        {"p10:2, W = 24, gap 0", 2, distinct(), 0, 200},
    };
    for (const Case& c : cases) {
        const Simulation result = buildAndRun(c);
        expectFollowsTheTimeline(c, result);
        // The dark time is only printed, never checked. It is kept in seconds, and multiplying by
        // the clock frequency gives cycles.
        if (!result.frames.empty())
            std::cout << c.what << ": " << result.frames.size() << " frames to step " << result.frames.back().step
                      << ", latest " << result.worstDelay * 1000 << " ms after its step began, each group again within "
                      << result.longestGroupPeriod * 1000 << " ms, dark for "
                      << result.longestDark * SimulatedAvr::Frequency << " cycles while a group's bytes go out\n";
    }
}

TEST(P10Simulation, StillPictureShowsTheFirstColumnsAndNeverChanges)
{
    // One strip wider than its pattern by 40 columns, the other by 24. Neither gap may bring in a
    // second copy or any movement.
    const std::vector<Case> cases = {
        {"p10:2, W = 24, default gap", 2, distinct(), std::nullopt, 0},
        {"p10:1, W = 8, gap 3", 1, narrow(), 3, 0},
    };
    for (const Case& c : cases)
        expectFollowsTheTimeline(c, buildAndRun(c));
}

TEST(P10Simulation, TheWidestPatternStartsOnTime)
{
    // A whole pass would take 2048 + 64 = 2112 steps; 100 take about half a second and must reach
    // step 99.
    const Case c{"p10:2, W = 2048", 2, widest(), std::nullopt, 200, 100};
    expectFollowsTheTimeline(c, buildAndRun(c));
}

// The checker itself: a firmware that sends a group's rows in the wrong
// order or swaps A and B shows no step right.
TEST(P10Simulation, AWrongFirmwareFailsTheCheck)
{
    // Two texts trade places by way of a third: FIRST in one edit, g & 4 in the other. Without it
    // the second replacement would also catch what the first has just written and undo it.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"rows of a group in reverse order",
         "s/row\\[12 \\* BYTES_PER_ROW + i\\]/row[FIRST]/; s/sendByte(row\\[i\\])/sendByte(row[12 * BYTES_PER_ROW + "
         "i])/; s/row\\[FIRST\\]/row[i]/"},
        {"A and B swapped", "s/if (g \\& 1)/if (g \\& 4)/; s/if (g \\& 2)/if (g \\& 1)/; s/if (g \\& 4)/if (g \\& 2)/"},
    };
    for (const auto& [what, edit] : faults) {
        const Case c{what, 1, distinct(), 3, 200, 30};
        TempDir folder;
        ASSERT_FALSE(FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c)).empty());
        // Kept for comparison, since sed reports success even when no pattern matches. If the two
        // texts are equal, the unchanged firmware would be run.
        const std::string before = FileBytes::read(folder.file("fw/main.c"));
        const Process::Result edited = Process::run(folder, {"sed", "-i", edit, "fw/main.c"});
        ASSERT_EQ(edited.exitCode, 0) << edited.err;
        ASSERT_NE(FileBytes::read(folder.file("fw/main.c")), before) << what << ": the fault was not put in";
        const Process::Result made = Process::run(folder, {"make", "-s", "-C", "fw", "firmware.elf"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        const Simulation result = simulate(folder.file("fw/firmware.elf"), c);
        // Having no whole picture counts as caught, just like wrong ones.
        EXPECT_TRUE(result.frames.empty() || !result.errors.empty()) << what << ": the check passed";
    }
}

// The sketch form built as the Arduino IDE builds it, its core (whose
// Timer 0 interrupt keeps running) included, and run like the make form.
TEST(P10Simulation, TheArduinoSketchBuildsWithTheIdesBuilderAndShowsTheSameSteps)
{
    if (std::string(TAVIX_ARDUINO_BUILDER).empty())
        GTEST_SKIP() << "arduino-builder is not installed (scripts/deps.sh installs it with arduino-core-avr)";
    const Case c{"sketch, p10:2, W = 24, gap 3", 2, distinct(), 3, 200};
    TempDir folder;
    FileBytes::write(folder.file("pattern.led"), PatternFileText(c.pattern.grid, c.pattern.width, "2026/12/17"));
    std::vector<std::string> words = {TAVIX_EXPORT};
    // The same options as for the make form, so both forms must meet the same timeline.
    const auto firmware = options(c);
    words.insert(words.end(), firmware.begin(), firmware.end());
    // The last folder name sets the sketch's name: sign/panels holds panels.ino.
    words.insert(words.end(), {"--firmware-form", "sketch", "-o", "sign/panels", "pattern.led"});
    const Process::Result exported = Process::run(folder, words);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ASSERT_EQ(Process::run(folder, {"mkdir", "build", "tools"}).exitCode, 0);
    // Debian's Arduino core needs DECIMAL_DIG in C++ (see the MAX7219 test).
    const Process::Result built = Process::run(
        folder, {TAVIX_ARDUINO_BUILDER, "-hardware", "/usr/share/arduino/hardware", "-hardware",
                 "/usr/share/arduino-builder", "-tools", folder.file("tools"), "-fqbn", "arduino:avr:uno",
                 "-build-path", folder.file("build"), "-warnings", "all",
                 "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=17", "sign/panels/panels.ino"});
    ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    // The build passes with warnings, so messages that name the generated files are looked for
    // here.
    EXPECT_EQ(built.err.find("panels.ino:"), std::string::npos) << built.err;
    EXPECT_EQ(built.err.find("pattern.h:"), std::string::npos) << built.err;
    // The limits are not relaxed for the sketch: despite the core's interrupt, each group must
    // return within 5 ms.
    expectFollowsTheTimeline(c, simulate(folder.file("build/panels.ino.elf"), c));
}
