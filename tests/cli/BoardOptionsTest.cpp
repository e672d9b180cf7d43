// --board, --firmware and their settings as the exporter parses them.
#include "ParsedArguments.h"

#include <gtest/gtest.h>

using ParsedArguments::expectUsageErrors;
using ParsedArguments::parsed;

// The first command line leaves the settings at their defaults, the second sets each of them.
// Between them they cover a value given as the next word and one joined with an equals sign, and a
// pattern from a file and from --text.
TEST(BoardOptions, FirmwareTakesItsBoardAndSettings)
{
    const ExportOptions defaults = parsed({"--firmware", "max7219-fc16:4", "-o", "fw", "p.led"});
    EXPECT_TRUE(defaults.firmware);
    EXPECT_EQ(defaults.firmwareSettings.board.name(), "max7219-fc16:4");
    EXPECT_EQ(defaults.firmwareSettings.speed, 20);
    // Without --gap the gap is the board's visible width: 4 modules x 8 columns = 32.
    EXPECT_EQ(defaults.firmwareSettings.gapOrVisible(), 32);
    EXPECT_EQ(defaults.firmwareSettings.intensity, 4);
    EXPECT_EQ(defaults.firmwareSettings.form, FirmwareSettings::Form::Make);

    // Speed 0, gap 2048 and intensity 15 are accepted ends of their ranges; -1, 2049 and 16 are
    // refused further down.
    const ExportOptions set = parsed({"--text", "Hi", "--firmware=max7219-generic:32", "--speed", "0", "--gap=2048",
                                      "--intensity", "15", "--firmware-form", "sketch", "-o", "signs/hello"});
    EXPECT_EQ(set.firmwareSettings.board.visible(), 256);
    EXPECT_EQ(set.firmwareSettings.speed, 0);
    EXPECT_EQ(set.firmwareSettings.gapOrVisible(), 2048);
    EXPECT_EQ(set.firmwareSettings.intensity, 15);
    EXPECT_EQ(set.firmwareSettings.form, FirmwareSettings::Form::Sketch);
}

TEST(BoardOptions, BoardGoesWithTheByteSyntaxes)
{
    for (const char* syntax : {"asm", "c", "python", "bin"}) {
        const ExportOptions options = parsed({"--board", "max7219-generic:2", "--syntax", syntax, "p.led"});
        // An assertion rather than an expectation, because the board is dereferenced below.
        ASSERT_TRUE(options.board) << syntax;
        EXPECT_FALSE(options.firmware);
        EXPECT_EQ(options.board->visible(), 16);
    }
}

// Seven layout options, two ways to name a board and two orders give 28 command lines, so a
// conflict that is noticed in one order only would fail here.
TEST(BoardOptions, ABoardRefusesTheLayoutOptionsAndTheFirmwareItsMissingPieces)
{
    using Words = std::vector<std::string>;
    const std::vector<Words> layouts = {{"--preset", "max7219"}, {"--scan", "rows"},     {"--halves", "split"},
                                        {"--bit-order", "msb"},  {"--invert"},           {"--module-width", "8"},
                                        {"--chain", "first"}};
    // The firmware words bring their own -o, as its absence is an error in itself and would hide
    // the conflict under test.
    const std::vector<Words> boards = {{"--board", "max7219-fc16:4"}, {"--firmware", "max7219-fc16:4", "-o", "fw"}};
    std::vector<Words> cases;
    for (const Words& layout : layouts)
        for (const Words& board : boards) {
            // Before the board and after it.
            Words before = layout;
            before.insert(before.end(), board.begin(), board.end());
            before.push_back("p.led");
            Words after = board;
            after.insert(after.end(), layout.begin(), layout.end());
            after.push_back("p.led");
            cases.push_back(before);
            cases.push_back(after);
        }
    expectUsageErrors(cases);
    // Covers missing output, module counts of 0 and 33, boards that are refused, settings out of
    // range, and options that do not go together. --speed and --gap are refused without
    // --firmware, even beside --board. In the last line --board takes p.led as its value.
    expectUsageErrors({
        {"--firmware", "max7219-fc16:4", "p.led"},
        {"--firmware", "max7219-fc16:0", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:33", "-o", "fw", "p.led"},
        {"--board", "p10:9", "p.led"},
        {"--firmware", "ssd1306-128x64", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--speed", "201", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--speed", "-1", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--gap", "2049", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--intensity", "16", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--firmware-form", "zip", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "--syntax", "c", "-o", "fw", "p.led"},
        {"--board", "max7219-fc16:4", "--firmware", "max7219-fc16:4", "-o", "fw", "p.led"},
        {"--board", "max7219-fc16:4", "--syntax", "led", "p.led"},
        {"--board", "max7219-fc16:4", "--syntax", "png", "p.led"},
        {"--speed", "10", "p.led"},
        {"--board", "max7219-fc16:4", "--gap", "3", "p.led"},
        {"--board", "p.led"},
    });
}
