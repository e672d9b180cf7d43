// The p10 firmware built with avr-gcc and run in simavr against a model of
// HUB12 panels: what the LEDs show is compared with the scroll timeline,
// step after step.
#include "firmware/FirmwareBuild.h"
#include "firmware/Hub12Panels.h"
#include "firmware/ScrollFrames.h"
#include "firmware/SimulatedMcu.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint64_t Frequency = SimulatedMcu::Frequency;
// Each scan group must be shown again within 5 ms.
constexpr std::uint64_t GroupPeriodLimit = Frequency / 200;

// An arrow pointing right: its mirror, its upside-down or a swapped group
// shows differently.
DotGrid arrow()
{
    return GridText::fromRows({"........", "....X...", "....XX..", "....XXX.", "XXXXXXXX", "XXXXXXXX", "....XXX.",
                               "....XX..", "....X...", "........", "X.......", "XX......", "XXX.....", "XXXX....",
                               "XXXXX...", "XXXXXX.."});
}

std::uint8_t mirrored(std::uint8_t value)
{
    std::uint8_t result = 0;
    for (int k = 0; k < 8; ++k)
        if (value & (1 << k))
            result |= std::uint8_t(0x80 >> k);
    return result;
}

// 24 columns whose 48 half-column bytes all differ, none the mirror or the
// inverse of another: a misplaced byte, a mirrored one or an inverted one
// cannot pass for the right one.
DotGrid distinctColumns()
{
    std::vector<std::uint8_t> taken;
    const auto used = [&](std::uint8_t v) { return std::find(taken.begin(), taken.end(), v) != taken.end(); };
    for (int v = 1; v < 255 && taken.size() < 48; ++v) {
        const auto value = std::uint8_t(v);
        const auto inverse = std::uint8_t(~value);
        if (value == mirrored(value) || used(value) || used(mirrored(value)) || used(inverse) ||
            used(mirrored(inverse)))
            continue;
        taken.push_back(value);
    }
    DotGrid grid;
    for (int c = 1; c <= 24; ++c)
        for (int r = 1; r <= 16; ++r) {
            const std::uint8_t half = taken[std::size_t(2 * (c - 1) + (r > 8 ? 1 : 0))];
            grid.setCell(c, r, (half >> ((r - 1) % 8)) & 1);
        }
    return grid;
}

// The board's wires from the microcontroller to the panels.
class P10Wiring : public SimulatedMcu::Wires {
public:
    explicit P10Wiring(Hub12Panels& panels) : panels_(panels) {}

    void spiByte(std::uint8_t value, std::uint64_t cycle) override { panels_.clock(value, cycle); }
    void pinChanged(char port, int bit, bool high, std::uint64_t cycle) override
    {
        if (port == 'B' && bit == 0)
            panels_.set(Hub12Panels::Line::Latch, high, cycle);
        else if (port == 'B' && bit == 1)
            panels_.set(Hub12Panels::Line::OutputEnable, high, cycle);
        else if (port == 'D' && bit == 6)
            panels_.set(Hub12Panels::Line::A, high, cycle);
        else if (port == 'D' && bit == 7)
            panels_.set(Hub12Panels::Line::B, high, cycle);
    }

    static std::vector<std::pair<char, int>> pins() { return {{'B', 0}, {'B', 1}, {'D', 6}, {'D', 7}}; }

private:
    Hub12Panels& panels_;
};

// The cells of each scan group, row by row.
std::array<std::vector<int>, 4> groupCells(int columns)
{
    std::array<std::vector<int>, 4> cells;
    for (int g = 0; g < 4; ++g)
        for (int r = g; r < 16; r += 4)
            for (int x = 0; x < columns; ++x)
                cells[std::size_t(g)].push_back(r * columns + x);
    return cells;
}

struct Case {
    const char* what;
    int panels;
    DotGrid (*pattern)();
    int width;
    // -1: the visible columns, the default.
    int gap;
    int speed;
};

// Runs the firmware of one case until `lastStep` is due (and one step
// more), handing every scan group shown to `watch`; returns the longest
// time between two shows of a group.
template <class Watch>
std::uint64_t runFirmware(const Case& c, const DotGrid& grid, int gap, std::uint64_t until, Watch&& watch)
{
    TempDir folder;
    FirmwareSettings settings;
    settings.board = *Boards::parseBoard("p10:" + std::to_string(c.panels)).board;
    settings.speed = c.speed;
    settings.gap = gap;
    const std::string elf = FirmwareBuild::elf(folder, grid, c.width, settings);
    std::array<std::uint64_t, 4> lastShown{};
    std::uint64_t longest = 0;
    Hub12Panels* model = nullptr;
    Hub12Panels panels(c.panels, [&](int group, std::uint64_t cycle) {
        auto& last = lastShown[std::size_t(group)];
        if (last != 0)
            longest = std::max(longest, cycle - last);
        last = cycle;
        watch(group, model->litCells(), cycle);
    });
    model = &panels;
    P10Wiring wiring(panels);
    SimulatedMcu mcu(elf, wiring, P10Wiring::pins());
    EXPECT_TRUE(mcu.runUntil(until)) << c.what << ": the program stopped";
    EXPECT_EQ(mcu.collisions(), 0) << c.what << ": SPDR written while a byte was being sent";
    return longest;
}

void expectScrolling(const Case& c, std::int64_t lastStep)
{
    SCOPED_TRACE(c.what);
    const DotGrid grid = c.pattern();
    const int visible = 32 * c.panels;
    const int gap = c.gap < 0 ? visible : c.gap;
    const auto cells = groupCells(visible);
    // One update: a refresh of every group.
    ScrollFrames frames(grid, {visible, c.width, gap, c.speed}, 4, Frequency, GroupPeriodLimit);
    // Long enough for the last step to show at its latest.
    const std::uint64_t until = frames.dueCycle(lastStep + 1) + 2 * GroupPeriodLimit;
    const std::uint64_t longest = runFirmware(c, grid, gap, until,
                                              [&](int group, const std::vector<std::uint8_t>& state, std::uint64_t cycle) {
                                                  frames.unitShown(group, cells[std::size_t(group)], state, cycle);
                                              });
    EXPECT_EQ(frames.faults(), std::vector<std::string>{});
    EXPECT_GE(frames.shownThrough(), lastStep);
    EXPECT_LE(longest, GroupPeriodLimit);
}

} // namespace

TEST(P10Firmware, TwoWholePassesFollowTheTimeline)
{
    const Case cases[] = {
        {"one panel, 8 columns, default gap", 1, arrow, 8, -1, 200},
        {"one panel, 24 columns, gap 0", 1, distinctColumns, 24, 0, 200},
        {"one panel, 24 columns, gap 3, 37 columns a second", 1, distinctColumns, 24, 3, 37},
        {"two panels, 24 columns, default gap", 2, distinctColumns, 24, -1, 200},
        {"two panels, 8 columns, gap 3", 2, arrow, 8, 3, 150},
        {"two panels, 24 columns, gap 0", 2, distinctColumns, 24, 0, 200},
    };
    for (const Case& c : cases) {
        const int visible = 32 * c.panels;
        const int period = c.width + (c.gap < 0 ? visible : c.gap);
        // Pattern column 1 enters at step 1; two passes later the second
        // pass has left the strip.
        expectScrolling(c, visible + 2 * period);
    }
}

TEST(P10Firmware, TheFirstStepsOfTheWidestPattern)
{
    const Case c{"two panels, 2048 columns", 2, [] { return GridText::random(5); }, 2048, -1, 200};
    expectScrolling(c, 100);
}

TEST(P10Firmware, SpeedZeroShowsTheFirstColumnsStill)
{
    const Case c{"two panels, 24 columns, still", 2, distinctColumns, 24, -1, 0};
    const DotGrid grid = c.pattern();
    const int visible = 64;
    std::vector<std::uint8_t> still(16 * visible, 0);
    for (int r = 0; r < 16; ++r)
        for (int x = 0; x < c.width; ++x)
            still[std::size_t(r * visible + x)] = grid.cell(x + 1, r + 1) ? 1 : 0;
    const std::uint64_t settled = Frequency / 10;
    int wrong = 0;
    bool seen = false;
    runFirmware(c, grid, visible, Frequency / 2, [&](int, const std::vector<std::uint8_t>& state, std::uint64_t cycle) {
        if (cycle < settled)
            return;
        seen = true;
        if (state != still)
            ++wrong;
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(wrong, 0) << "shows after 0.1 s that are not the still picture";
}
