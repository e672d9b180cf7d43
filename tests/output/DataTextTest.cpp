/*
 * Checks the two writers that turn a dot grid into assembler data lines, and the two functions for
 * powers of two and row bytes. Each line is a tab, the directive, a tab, the values, then a tab, a
 * semicolon and CR LF. The binary text has one line for each of the 16 rows, while the hex text
 * puts a chosen number of values on a line and runs on across the ends of rows. Both writers
 * append to the caller's string, so the helpers here start from an empty one.
 */
#include "output/DataText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The worked pattern: row 1 columns 1 and 16 on, row 2 columns 2..9 on.
DotGrid workedPattern()
{
    return GridText::fromRows({"X....... .......X", ".XXXXXXX X......."});
}

std::string binaryText(const DotGrid& grid, int width, std::string_view directive = ".DB")
{
    std::string text;
    MakeBinaryText(text, grid, width, directive);
    return text;
}

std::string hexText(const DotGrid& grid, int width, int bytesPerLine, std::string_view directive = ".DB")
{
    std::string text;
    MakeHexText(text, grid, width, directive, bytesPerLine);
    return text;
}

std::string repeat(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // The check above reports but does not stop. Without this break npos + 2 would wrap to 1,
        // and the loop would search from there again without end.
        if (end == std::string::npos)
            break;
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

} // namespace

TEST(PowerOfTwoTest, DoublesFromOneAndStaysOneBelowZero)
{
    // Zero and anything below it give 1. The last case, 30, is the highest power that fits a
    // 32-bit int.
    const std::pair<int, int> cases[] = {{-5, 1}, {-1, 1}, {0, 1}, {1, 2}, {3, 8}, {7, 128}, {8, 256}, {30, 1 << 30}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(PowerOfTwo(n), expected) << n;
}

TEST(PowerOfTwoTest, RefusesPowersBeyondAnInt)
{
    for (int n : {31, 32, 64, std::numeric_limits<int>::max()})
        EXPECT_THROW(PowerOfTwo(n), std::out_of_range) << n;
}

// The second number counts bytes from 1, so byte 2 covers columns 9 to 16. Row 2 has columns 2 to
// 9 on: the first seven give 0x7F in byte 1, and column 9 gives 0x80 in byte 2.
TEST(RowByteTest, LeftmostColumnIsTheMostSignificantBit)
{
    const DotGrid grid = workedPattern();
    EXPECT_EQ(RowByte(grid, 1, 1), 0x80);
    EXPECT_EQ(RowByte(grid, 1, 2), 0x01);
    EXPECT_EQ(RowByte(grid, 2, 1), 0x7F);
    EXPECT_EQ(RowByte(grid, 2, 2), 0x80);
    EXPECT_EQ(RowByte(grid, 3, 1), 0x00);
}

TEST(BinaryText, WorkedExampleIsSixteenLinesOfThirtyCharacters)
{
    const std::string expected = "\t.DB\t0b10000000,0b00000001\t;\r\n"
                                 "\t.DB\t0b01111111,0b10000000\t;\r\n" +
                                 repeat("\t.DB\t0b00000000,0b00000000\t;\r\n", 14);
    const std::string text = binaryText(workedPattern(), 16);
    EXPECT_EQ(text, expected);
    // A line is 5 characters up to the values, 10 + 1 + 10 for two values and the comma, and 4 to
    // end it: 30, times 16 rows.
    EXPECT_EQ(text.size(), 480u);
}

TEST(BinaryText, AppendsToTheCallersText)
{
    std::string text = "keep";
    MakeBinaryText(text, DotGrid{}, 8, ".DB");
    EXPECT_EQ(text.substr(0, 4), "keep");
    // Each value is counted with a comma, 11, although the last has none; that is why the line's
    // end counts 3 here and not 4.
    EXPECT_EQ(text.size(), 4u + 16 * (11 + 5 + 3));
}

TEST(BinaryText, PartialByteColumnsNeverAppear)
{
    DotGrid grid;
    // Width 13 holds one whole byte, so columns 9 to 13 are dropped even though they are on.
    // Column 8, set below, shows that the byte before them is kept.
    for (int c = 9; c <= 13; ++c)
        grid.setCell(c, 1, true);
    grid.setCell(8, 1, true);
    const auto rows = lines(binaryText(grid, 13));
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], "\t.DB\t0b00000001\t;");
}

TEST(BinaryText, HasSixteenLinesWhateverTheWidth)
{
    for (int width : {8, 13, 1024, 2048}) {
        const auto rows = lines(binaryText(DotGrid{}, width));
        ASSERT_EQ(rows.size(), 16u) << width;
        // The same sum with the CR LF already cut off: 11 for each whole byte, 5 in front, less 2,
        // plus 3. Width 13 counts as one byte, giving 17.
        EXPECT_EQ(rows[5].size(), std::size_t(11 * (width / 8) + 5 - 2 + 3)) << width;
    }
}

// The directive is written exactly as given, without trimming, and an empty one still leaves both
// tabs.
TEST(BinaryText, EmptyDirectiveGivesTwoTabsAndSpacesAreKept)
{
    EXPECT_EQ(lines(binaryText(DotGrid{}, 8, ""))[0], "\t\t0b00000000\t;");
    EXPECT_EQ(lines(binaryText(DotGrid{}, 8, " db  x "))[0], "\t db  x \t0b00000000\t;");
}

TEST(BinaryText, DirectiveBytesPassThroughUnchanged)
{
    const std::string directive = "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";  // UTF-8 "データ"
    EXPECT_EQ(lines(binaryText(DotGrid{}, 8, directive))[0], "\t" + directive + "\t0b00000000\t;");
}

TEST(BinaryText, WidestPatternReadsColumnsPast1024)
{
    DotGrid grid;
    grid.setCell(1025, 1, true);
    grid.setCell(2048, 16, true);
    const auto rows = lines(binaryText(grid, 2048));
    // Column 1025 opens byte 129, which has 128 values of 11 characters before it. The first value
    // starts at 5, so offset 4 + 128 * 11 is the comma in front of this one.
    EXPECT_EQ(rows[0].substr(4 + 128 * 11, 10), ",0b1000000");
    EXPECT_EQ(rows[15].substr(rows[15].size() - 12), "0b00000001\t;");
}

TEST(HexText, WorkedExampleWithThreeValuesPerLine)
{
    // 32 bytes at three a line make ten full lines and one of two values. The first line already
    // takes $7F from row 2, and the second starts with that row's other byte.
    const std::string expected = "\t.DB\t$80,$01,$7F\t;\r\n"
                                 "\t.DB\t$80,$00,$00\t;\r\n" +
                                 repeat("\t.DB\t$00,$00,$00\t;\r\n", 8) + "\t.DB\t$00,$00\t;\r\n";
    EXPECT_EQ(hexText(workedPattern(), 16, 3), expected);
}

TEST(HexText, WorkedExampleAtWidthEightDropsColumnNine)
{
    // One byte a row leaves 16 values: five lines of three and one of a single value. Column 9 of
    // row 2 would be the $80 that is now missing.
    const std::string expected =
        "\t.DB\t$80,$7F,$00\t;\r\n" + repeat("\t.DB\t$00,$00,$00\t;\r\n", 4) + "\t.DB\t$00\t;\r\n";
    EXPECT_EQ(hexText(workedPattern(), 8, 3), expected);
}

TEST(HexText, OneValuePerLineHasNoSeparator)
{
    const std::string text = hexText(workedPattern(), 16, 1);
    EXPECT_EQ(text.find(",$"), std::string::npos);
    const auto rows = lines(text);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0], "\t.DB\t$80\t;");
    EXPECT_EQ(rows[3], "\t.DB\t$80\t;");
    // With two bytes a row, line index 2 is the first byte of row 2 and index 3 its second.
    EXPECT_EQ(rows[2], "\t.DB\t$7F\t;");
}

TEST(HexText, SixteenValuesAtWidthEightIsOneLine)
{
    const auto rows = lines(hexText(workedPattern(), 8, 16));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "\t.DB\t$80,$7F,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00,$00\t;");
}

TEST(HexText, LinesRunAcrossRowEnds)
{
    DotGrid grid;
    for (int r = 1; r <= 16; ++r)
        GridText::setRow(grid, r, r % 2 ? "X....... .X...... ..X....." : "XXXXXXXX ........ .......X");
    const auto rows = lines(hexText(grid, 24, 16));
    ASSERT_EQ(rows.size(), 3u);
    // Three bytes a row: rows 1 to 5 fill 15 of the 16 places, and the last takes the first byte
    // of row 6, $FF.
    EXPECT_EQ(rows[0], "\t.DB\t$80,$40,$20,$FF,$00,$01,$80,$40,$20,$FF,$00,$01,$80,$40,$20,$FF\t;");
}

TEST(HexText, CountsLinesAsBytesOverValuesRoundedUp)
{
    for (int width : {8, 16, 24, 40, 2048})
        for (int perLine = 1; perLine <= 16; ++perLine) {
            const int bytes = 16 * (width / 8);
            const auto rows = lines(hexText(DotGrid{}, width, perLine));
            ASSERT_EQ(int(rows.size()), (bytes + perLine - 1) / perLine) << width << " " << perLine;
            // What the full lines before it leave over: 48 bytes at seven a line make 7 lines, and
            // the last holds 48 - 42 = 6. It is at least 1, so the repeat below is never asked for
            // fewer than zero.
            const int lastValues = bytes - perLine * (int(rows.size()) - 1);
            EXPECT_EQ(rows.back(), "\t.DB\t$00" + repeat(",$00", lastValues - 1) + "\t;");
        }
}

TEST(HexText, RefusesLinesWithoutAValueAndLeavesTheTextAlone)
{
    for (int perLine : {0, -1, std::numeric_limits<int>::min()}) {
        std::string text = "keep";
        EXPECT_THROW(MakeHexText(text, workedPattern(), 16, ".DB", perLine), std::invalid_argument) << perLine;
        // The count must be refused before anything is appended, so the caller's text survives the
        // exception.
        EXPECT_EQ(text, "keep");
    }
}

TEST(HexText, WidestPatternReadsColumnsPast1024)
{
    DotGrid grid;
    grid.setCell(1032, 1, true);
    grid.setCell(2041, 16, true);
    const auto rows = lines(hexText(grid, 2048, 1));
    ASSERT_EQ(rows.size(), 16u * 256);
    // Column 1032 is the last of byte 129, hence index 128 and the lowest bit. Column 2041 is the
    // first of byte 256, so the last line of all has the highest bit.
    EXPECT_EQ(rows[128], "\t.DB\t$01\t;");
    EXPECT_EQ(rows.back(), "\t.DB\t$80\t;");
}

TEST(Generators, LeaveTheGridAsItWasAndRepeatExactly)
{
    const DotGrid grid = workedPattern();
    const DotGrid before = grid;
    EXPECT_EQ(hexText(grid, 16, 5), hexText(grid, 16, 5));
    EXPECT_EQ(binaryText(grid, 16), binaryText(grid, 16));
    EXPECT_EQ(grid, before);
}
