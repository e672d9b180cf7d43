// Board names, their visible columns, the columns a pattern takes on
// them, and the timeline numbers a firmware is written with; every
// expected value worked out by hand.
#include "output/Board.h"
#include "output/FirmwareTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A zero can mark a refusal because no accepted name in the table has zero columns.
struct NameCase {
    std::string text;
    int visible;  // 0: refused
};

} // namespace

TEST(Board, NamesGiveTheirVisibleColumnsAndCountsOutsideTheRangeAreRefused)
{
    // A max7219 module has 8 columns and a p10 panel 32, so the largest counts, 32 modules and 8
    // panels, both reach 256. The refused names cover a sign, a space, a trailing letter, a
    // missing count, a count on a fixed display, another letter case and a number too large for an
    // int.
    const std::vector<NameCase> cases = {
        {"max7219-fc16:1", 8},       {"max7219-fc16:4", 32},     {"max7219-fc16:32", 256},
        {"max7219-generic:8", 64},   {"max7219-fc16:04", 32},    {"p10:1", 32},
        {"p10:8", 256},              {"ssd1306-128x64", 128},    {"ssd1306-128x32", 128},
        {"ssd1306-128x16", 128},     {"ssd1306-96x16", 96},      {"max7219-fc16:0", 0},
        {"max7219-fc16:33", 0},      {"max7219-generic:-1", 0},  {"max7219-fc16:+4", 0},
        {"max7219-fc16: 4", 0},      {"max7219-fc16:4x", 0},     {"max7219-fc16:", 0},
        {"max7219-fc16", 0},         {"p10:9", 0},               {"p10:0", 0},
        {"ssd1306-128x64:1", 0},     {"ssd1306-64x48", 0},       {"max7219:4", 0},
        {"MAX7219-FC16:4", 0},       {"", 0},                    {"max7219-fc16:99999999999", 0},
    };
    for (const NameCase& c : cases) {
        const Boards::BoardParse parse = Boards::parseBoard(c.text);
        if (c.visible == 0) {
            EXPECT_FALSE(parse.board) << c.text;
            EXPECT_FALSE(parse.error.empty()) << c.text;
            continue;
        }
        // Stops the test on a refusal, because the next line reads through parse.board.
        ASSERT_TRUE(parse.board) << c.text << ": " << parse.error;
        EXPECT_EQ(parse.board->visible(), c.visible) << c.text;
    }
}

// A count with a leading zero is accepted, but name() gives the plain number, so both spellings of
// a board lead to one name.
TEST(Board, NameIsWrittenBackWithoutLeadingZeros)
{
    EXPECT_EQ(Boards::parseBoard("max7219-fc16:04").board->name(), "max7219-fc16:4");
    EXPECT_EQ(Boards::parseBoard("ssd1306-96x16").board->name(), "ssd1306-96x16");
}

TEST(Board, PatternsArePaddedToTheBoardOrToWholeUnitsAndCutOnlyOnAFixedDisplay)
{
    struct Case {
        std::string board;
        int width;
        int columns;
    };
    // A short pattern grows to the whole board: 8 columns on four modules become 32. A longer one
    // is rounded up to the next module or panel: 33 becomes 40 in steps of 8, and 40 on p10:1
    // becomes 64 in steps of 32. Only the ssd1306 cuts, 200 to 96.
    const std::vector<Case> cases = {
        {"max7219-fc16:4", 8, 32},     {"max7219-fc16:4", 32, 32},   {"max7219-fc16:4", 33, 40},
        {"max7219-fc16:4", 13, 32},    {"max7219-generic:1", 13, 16}, {"max7219-fc16:1", 2048, 2048},
        {"p10:1", 40, 64},             {"p10:2", 40, 64},            {"p10:1", 32, 32},
        {"ssd1306-96x16", 200, 96},    {"ssd1306-128x64", 8, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Boards::parseBoard(c.board).board->paddedColumns(c.width), c.columns)
            << c.board << ", W = " << c.width;
}

TEST(FirmwareTimeline, MovingPatternsStartAtStepZeroAndStillOnesStandAtStepV)
{
    struct Case {
        int width, visible, speed, gap;
        FirmwareTimeline expected;
    };
    // A moving pattern's first number is width plus gap, 24 + 32 = 56, whatever the visible
    // columns, and its second is 0. At speed 0 the first is width plus visible columns, 24 + 8 =
    // 32, and the second is the visible columns, 8.
    const std::vector<Case> cases = {
        {24, 32, 20, 32, {56, 0}},
        {8, 8, 200, 0, {8, 0}},
        {2048, 256, 1, 2048, {4096, 0}},
        // Still: the gap plays no part; column x shows pattern column x + 1.
        {24, 32, 0, 3, {56, 32}},
        {24, 8, 0, 0, {32, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirmwareTimeline::of(c.width, c.visible, c.speed, c.gap), c.expected)
            << "W = " << c.width << ", V = " << c.visible << ", S = " << c.speed << ", G = " << c.gap;
}
