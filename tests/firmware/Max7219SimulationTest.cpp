// The MAX7219 firmware built with avr-gcc and run in simavr against two
// chains of simulated MAX7219 modules; what the LEDs show is compared with
// the scrolling timeline, step after step (StepChecker.h).
#include "FirmwareBuild.h"
#include "Max7219Display.h"
#include "SimulatedAvr.h"
#include "SimulatedPatterns.h"
#include "StepChecker.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using SimulatedPatterns::distinct;
using SimulatedPatterns::Pattern;
using SimulatedPatterns::widest;

// An arrow pointing up with a hook at its foot: its mirror or its
// upside-down shows differently.
DotGrid arrow()
{
    return GridText::fromRows({"...X....", "..XXX...", ".X.X.X..", "X..X..X.", "...X....", "...X....",
                               "...X....", "...X....", "...X....", "...X....", "...X....", "...X....",
                               "...X...X", "...X..X.", "...X.X..", "...XX..."});
}

const Pattern& narrow()
{
    // Static, because each Case keeps only a reference to its pattern.
    static const Pattern pattern{arrow(), 8};
    return pattern;
}

struct Case {
    std::string what;
    Max7219Display::Module module;
    int modules;
    // Not a copy: the pattern must outlive the case.
    const Pattern& pattern;
    // Empty leaves --gap off the command line; the gap expected is then the visible width, 8
    // columns per module.
    std::optional<int> gap;
    // Steps per second; 0 means a still picture.
    int speed;
    // The steps to follow; 0: three periods, so that two whole passes are
    // seen whatever the gap.
    int steps = 0;
};

// The longest a display update may take beyond the step period: 1 ms of
// timer resolution and the update itself.
constexpr double UpdateSeconds = 0.002;

// What one run leaves behind, copied out because the checker, the display and the simulator end
// with simulate(). The order of the fields matters: simulate() fills them by position.
struct Simulation {
    std::vector<StepChecker::Frame> frames;
    std::vector<std::string> errors;
    std::vector<std::string> problems;
    double worstDelay = 0;
    // Register A of the top left module, empty if the firmware never wrote it.
    std::optional<std::uint8_t> intensity;
};

const char* moduleName(Max7219Display::Module module)
{
    return module == Max7219Display::Module::Fc16 ? "max7219-fc16" : "max7219-generic";
}

// Runs the firmware in folder/fw/firmware.elf for the case's steps.
Simulation simulate(const std::string& elf, const Case& c)
{
    // For fc16:8 with W = 24 and gap 3, 64 columns are visible and the pattern repeats every 27
    // steps.
    const int visible = 8 * c.modules;
    const int gap = c.gap ? *c.gap : visible;
    const int period = c.pattern.width + gap;
    Max7219Display display(c.module, c.modules);
    StepChecker checker(c.pattern.grid, c.pattern.width, {visible, c.speed, gap, UpdateSeconds});
    // Both LOAD lines count as low at the start, so the first high level is taken as a rising
    // edge.
    bool loadHigh[2] = {false, false};
    // The listener needs the simulator's clock, but the simulator is constructed from the
    // listener. The pointer is therefore filled in after construction, and no rising LOAD edge may
    // be reported before that.
    SimulatedAvr* avr = nullptr;
    SimulatedAvr::Listener listener;
    // Both chains shift whatever chain the bits are meant for; which one takes them is decided by
    // the LOAD edge alone.
    listener.spiBits = [&](const std::vector<bool>& bits) {
        for (bool bit : bits)
            display.clockBit(bit);
    };
    listener.pin = [&](char port, int bit, bool level) {
        // LOAD of the top chain is PB2, of the bottom chain PB1.
        if (port != 'B' || (bit != 1 && bit != 2))
            return;
        const int chain = bit == 2 ? 0 : 1;
        // Compared with the level remembered from the last report, so that a repeated high level
        // does not latch twice. The remembered level must be updated on falling edges too, or the
        // next rise would be missed.
        const bool rising = level && !loadHigh[chain];
        loadHigh[chain] = level;
        if (rising) {
            // The latch comes first, so that the checker sees the registers as this edge leaves
            // them. Both chains are handed over each time, although only one has changed.
            display.latch(chain);
            checker.observe(avr->now(), display.units());
        }
    };
    SimulatedAvr simulated(elf, listener);
    avr = &simulated;
    const int steps = c.steps != 0 ? c.steps : 3 * period;
    // The extra half step lets the last step show: at 200 steps a second it is 2.5 ms, more than
    // the 2 ms an update may take. For 81 steps the run lasts 81.5 / 200 = 0.4075 s. Speed 0 has
    // no step length to divide by and gets a fixed 0.3 s.
    const double seconds = c.speed == 0 ? 0.3 : (steps + 0.5) / c.speed;
    EXPECT_TRUE(simulated.runUntil(seconds)) << c.what << ": the program stopped";
    return {checker.frames(), checker.errors(), simulated.problems(), checker.worstDelay(),
            display.reg(0, 0, 0xA)};
}

std::vector<std::string> options(const Case& c, int intensity)
{
    std::vector<std::string> words = {"--firmware", std::string(moduleName(c.module)) + ":" + std::to_string(c.modules),
                                      "--speed", std::to_string(c.speed), "--intensity", std::to_string(intensity)};
    // Left out when empty, so that the exporter's own default is tested against the one simulate()
    // computes.
    if (c.gap)
        words.insert(words.end(), {"--gap", std::to_string(*c.gap)});
    return words;
}

void expectFollowsTheTimeline(const Case& c, const Simulation& run)
{
    EXPECT_TRUE(run.problems.empty()) << c.what << ": " << testing::PrintToString(run.problems);
    EXPECT_TRUE(run.errors.empty()) << c.what << ": " << testing::PrintToString(run.errors);
    // Leaves this function only, not the test that called it. Callers that read frames.back()
    // afterwards have to check for an empty list themselves.
    ASSERT_FALSE(run.frames.empty()) << c.what << ": no whole picture";
    if (c.speed == 0) {
        // A second frame would mean that the still picture changed.
        EXPECT_EQ(run.frames.size(), 1U) << c.what;
        return;
    }
    const int period = c.pattern.width + (c.gap ? *c.gap : 8 * c.modules);
    // Without a step count three periods are run and two must be reached: with period 27, step 54
    // of 81. With a count one period is taken off, which goes below zero for runs shorter than a
    // period (40 - 2112 for fc16:8 with W = 2048), so such tests set a bound of their own.
    const int seen = c.steps != 0 ? c.steps - period : 2 * period;
    EXPECT_GE(run.frames.back().step, seen) << c.what;
}

using Module = Max7219Display::Module;

} // namespace

TEST(Max7219Simulation, ShowsEveryStepOfTwoPassesWholeAndOnTime)
{
    // The gaps matter as much as the sizes: 0 puts the passes edge to edge, 3 in 64 columns shows
    // more than two periods of 27 together, and the default gap lets the strip go dark between
    // passes.
    const std::vector<Case> cases = {
        {"fc16:1, W = 8, default gap", Module::Fc16, 1, narrow(), std::nullopt, 200},
        {"generic:1, W = 8, default gap", Module::Generic, 1, narrow(), std::nullopt, 200},
        {"fc16:4, W = 24, gap 0", Module::Fc16, 4, distinct(), 0, 200},
        {"generic:4, W = 24, gap 3", Module::Generic, 4, distinct(), 3, 200},
        {"fc16:8, W = 24, gap 3 (several copies at once)", Module::Fc16, 8, distinct(), 3, 200},
        {"generic:8, W = 24, default gap", Module::Generic, 8, distinct(), std::nullopt, 200},
        {"fc16:8, W = 8, default gap", Module::Fc16, 8, narrow(), std::nullopt, 200},
        {"generic:4, W = 8, gap 0, default speed", Module::Generic, 4, narrow(), 0, 20},
    };
    for (const Case& c : cases) {
        TempDir folder;
        const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, 4));
        // A failed build ends the whole test, while a failed check inside expectFollowsTheTimeline
        // lets the remaining cases run.
        ASSERT_FALSE(elf.empty()) << c.what;
        const Simulation result = simulate(elf, c);
        expectFollowsTheTimeline(c, result);
        if (!result.frames.empty())
            std::cout << c.what << ": " << result.frames.size() << " frames to step " << result.frames.back().step
                  << ", latest " << result.worstDelay * 1000 << " ms after its step began\n";
    }
}

TEST(Max7219Simulation, StillPictureShowsTheFirstColumnsAndNeverChanges)
{
    // Speed 0 with a strip wider and narrower than the 24 columns of the pattern. The gaps differ
    // as well, yet one unchanging picture is expected each time.
    const std::vector<Case> cases = {
        {"fc16:4, W = 24", Module::Fc16, 4, distinct(), std::nullopt, 0},
        {"generic:1, W = 24 (cut to 8)", Module::Generic, 1, distinct(), 3, 0},
        {"generic:8, W = 24 (dark past W)", Module::Generic, 8, distinct(), 0, 0},
    };
    for (const Case& c : cases) {
        TempDir folder;
        const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, 4));
        ASSERT_FALSE(elf.empty()) << c.what;
        expectFollowsTheTimeline(c, simulate(elf, c));
    }
}

TEST(Max7219Simulation, TheWidestPatternStartsOnTime)
{
    // One pass at W = 2048 on fc16:8 takes 2048 + 64 = 2112 steps, over 10 s of simulated time.
    // Forty steps end after 40.5 / 200 = 0.2025 s.
    const std::vector<Case> cases = {
        {"fc16:8, W = 2048", Module::Fc16, 8, widest(), std::nullopt, 200, 40},
        {"generic:2, W = 2048, gap 5", Module::Generic, 2, widest(), 5, 200, 40},
    };
    for (const Case& c : cases) {
        TempDir folder;
        const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, 4));
        ASSERT_FALSE(elf.empty()) << c.what;
        const Simulation result = simulate(elf, c);
        expectFollowsTheTimeline(c, result);
        // The shared check asks for no particular step in so short a run, so the bound is set
        // here. The test for an empty list comes first because back() needs an element.
        EXPECT_TRUE(!result.frames.empty() && result.frames.back().step >= 39) << c.what;
    }
}

TEST(Max7219Simulation, ModulesGetTheIntensityGiven)
{
    // 0 and 15 are the ends of the range. 0 also proves that the register was written, since an
    // empty optional does not equal 0.
    for (int intensity : {0, 9, 15}) {
        // Ten steps, about 50 ms, are enough because only the register is looked at, not the
        // scrolling.
        const Case c{"fc16:2, intensity " + std::to_string(intensity), Module::Fc16, 2, narrow(), 0, 200, 10};
        TempDir folder;
        const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, intensity));
        ASSERT_FALSE(elf.empty()) << c.what;
        EXPECT_EQ(simulate(elf, c).intensity, std::optional<std::uint8_t>(intensity)) << c.what;
    }
}

// The checker itself: a firmware that mirrors the modules or sends the
// bits the wrong way round shows no step right.
TEST(Max7219Simulation, AWrongFirmwareFailsTheCheck)
{
    // Each edit is a sed command tied to the exact text of the generated main.c; when that text
    // changes, the edit must follow. DORD makes the AVR's SPI send the lowest bit first.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"modules mirrored", "s/half + 8 \\* m, digit/half + 8 * (MODULES - 1 - m), digit/"},
        {"bit order swapped", "s/SPCR = (1 << SPE) | (1 << MSTR);/SPCR = (1 << SPE) | (1 << MSTR) | (1 << DORD);/"},
    };
    for (const auto& [what, edit] : faults) {
        const Case c{what, Module::Fc16, 4, distinct(), 3, 200, 30};
        TempDir folder;
        // The unchanged firmware has to build first; this also puts the sources in the folder for
        // the edit.
        ASSERT_FALSE(FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, 4)).empty());
        const Process::Result edited = Process::run(folder, {"sed", "-i", edit, "fw/main.c"});
        ASSERT_EQ(edited.exitCode, 0) << edited.err;
        const Process::Result made = Process::run(folder, {"make", "-s", "-C", "fw", "firmware.elf"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // sed succeeds even when its pattern matches nothing, so its exit code proves little. grep
        // counts the lines that carry either fault, and exactly one must.
        const Process::Result changed = Process::run(folder, {"grep", "-c", "MODULES - 1 - m\\|DORD", "fw/main.c"});
        ASSERT_EQ(changed.out, "1\n") << what << ": the fault was not put in";
        const Simulation result = simulate(folder.file("fw/firmware.elf"), c);
        // Either sign will do: no whole picture at all, or pictures that the checker rejects.
        EXPECT_TRUE(result.frames.empty() || !result.errors.empty()) << what << ": the check passed";
    }
}

// The sketch form built as the Arduino IDE builds it, its core included,
// and run like the make form.
TEST(Max7219Simulation, TheArduinoSketchBuildsWithTheIdesBuilderAndShowsTheSameSteps)
{
    if (std::string(TAVIX_ARDUINO_BUILDER).empty())
        GTEST_SKIP() << "arduino-builder is not installed (scripts/deps.sh installs it with arduino-core-avr)";
    const Case c{"sketch, fc16:4, W = 24, gap 3", Module::Fc16, 4, distinct(), 3, 200};
    TempDir folder;
    FileBytes::write(folder.file("pattern.led"), PatternFileText(c.pattern.grid, c.pattern.width, "2026/12/17"));
    std::vector<std::string> words = {TAVIX_EXPORT};
    const auto firmware = options(c, 4);
    words.insert(words.end(), firmware.begin(), firmware.end());
    // Arduino wants the main file named after its folder, hence hello.ino in sign/hello.
    words.insert(words.end(), {"--firmware-form", "sketch", "-o", "sign/hello", "pattern.led"});
    const Process::Result exported = Process::run(folder, words);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const Process::Result listed = Process::run(folder, {"ls", "sign/hello"});
    EXPECT_EQ(listed.out, "hello.ino\npattern.h\n");

    ASSERT_EQ(Process::run(folder, {"mkdir", "build", "tools"}).exitCode, 0);
    // Debian's Arduino core (WString.cpp) uses DECIMAL_DIG, which Debian's
    // avr-libc leaves undefined in C++; the IDE's own toolchain defines it.
    const Process::Result built = Process::run(
        folder, {TAVIX_ARDUINO_BUILDER, "-hardware", "/usr/share/arduino/hardware", "-hardware",
                 "/usr/share/arduino-builder", "-tools", folder.file("tools"), "-fqbn", "arduino:avr:uno",
                 "-build-path", folder.file("build"), "-warnings", "all",
                 "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=17", "sign/hello/hello.ino"});
    ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    // Warnings do not fail the build, so the compiler output is searched for messages that name
    // the generated files. Those from the Arduino core are let through.
    EXPECT_EQ(built.err.find("hello.ino:"), std::string::npos) << built.err;
    EXPECT_EQ(built.err.find("pattern.h:"), std::string::npos) << built.err;
    expectFollowsTheTimeline(c, simulate(folder.file("build/hello.ino.elf"), c));
}

// Steps are scheduled on absolute time: the thousandth is as close to its
// time as the first.
TEST(Max7219Simulation, StepOneThousandIsAsExactAsStepOne)
{
    // The period is only 9 steps, so 1001 steps are some 111 passes in about 5 s: any lateness
    // that adds up from step to step or from pass to pass has time to show.
    const Case c{"fc16:1, W = 8, gap 1", Module::Fc16, 1, narrow(), 1, 200, 1001};
    TempDir folder;
    const std::string elf = FirmwareBuild::build(folder, c.pattern.grid, c.pattern.width, options(c, 4));
    ASSERT_FALSE(elf.empty());
    const Simulation result = simulate(elf, c);
    expectFollowsTheTimeline(c, result);
    ASSERT_FALSE(result.frames.empty());
    EXPECT_GE(result.frames.back().step, 990);
    // Step 1000 is due at 1000 / 200 = 5 s. A drift of only 3 µs a step would make it 3 ms late
    // and break the 2 ms bound.
    EXPECT_LT(result.frames.back().time - double(result.frames.back().step) / c.speed, 0.002);
}
