/*
 * Checks how HexLine reads the line at the head of a text in two steps. measure() gives the code
 * point, the length of the line and where its digits lie; decode() takes only those digits and
 * gives a HexGlyph with a width and dots. The accepting test chains the two as a reader would,
 * while the refusal tests call each step by itself.
 */
#include "text/HexLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A glyph has 16 rows and a digit holds four dots, so 32 digits make rows of 2 digits, 8 dots
// wide, and 64 make rows of 4 digits, 16 wide.
const std::string Narrow(32, '0');
const std::string Wide(64, '0');

struct AcceptedLine {
    std::string bytes;
    char32_t codePoint;
    int width;
    // Counts the line ending but nothing after it: "3042:" is 5, 64 digits and the line feed make
    // 70, and the "0041:" that follows is left out.
    std::size_t length;
};

TEST(HexLine, MeasuresFourToSixCodePointDigitsEitherGlyphWidthAndEachEnding)
{
    const AcceptedLine cases[] = {
        {"0041:" + Narrow + "\n", 0x41, 8, 38},
        {"3042:" + Wide + "\n0041:", 0x3042, 16, 70},
        {"20000:" + Narrow + "\r\n", 0x20000, 8, 40},
        {"0041:" + Wide + "\r\n0042:", 0x41, 16, 71},
        {"01F600:" + Wide, 0x1F600, 16, 71},
        {"10FFFF:" + Narrow + "\n", 0x10FFFF, 8, 40},
        {"00e9:" + std::string(30, '0') + "aF\n", 0xE9, 8, 38},
    };
    for (const auto& c : cases) {
        const auto layout = HexLine::measure(c.bytes);
        ASSERT_TRUE(layout) << c.bytes;
        EXPECT_EQ(layout->codePoint, c.codePoint) << c.bytes;
        EXPECT_EQ(layout->length, c.length) << c.bytes;
        const auto glyph = HexLine::decode(std::string_view(c.bytes).substr(layout->digits, layout->digitCount));
        ASSERT_TRUE(glyph) << c.bytes;
        EXPECT_EQ(glyph->width, c.width) << c.bytes;
    }
}

TEST(HexLine, RefusesEveryOtherLayout)
{
    // In the last two the line feed fills the place of a digit: 48 + 1 + 15 is 64 and 10 + 1 + 21
    // is 32, so a count that skipped over it would accept them.
    const std::string cases[] = {
        "",
        "\n",
        "041:" + Narrow,             // three code-point digits
        "0000041:" + Narrow,         // seven
        "110000:" + Narrow,          // beyond U+10FFFF
        "00G1:" + Narrow,
        "+041:" + Narrow,
        " 0041:" + Narrow,
        "0041 :" + Narrow,
        "0041" + Narrow,             // no colon
        "0041:" + Narrow.substr(1),  // 31 digits
        "0041:" + Narrow + "0",      // 33
        "0041:" + std::string(48, '0') + "\n",
        "0041:" + Wide + "0\n",
        "0041:" + Wide + "00\n",
        "0041:" + Wide + "0\r\n",
        "0041:" + Narrow + " \n",
        "0041:" + Narrow + "\r",     // CR without LF
        "0041:" + Narrow + "\r\r\n",
        // A line ending among the digits ends the line, however the next
        // line would make up the count: 48 digits and a line of 15, 10 and
        // a line of 21.
        "0041:" + std::string(48, '0') + "\n" + std::string(15, '0') + "\n",
        "0041:" + std::string(10, '0') + "\n" + std::string(21, '0') + "\n",
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(HexLine::measure(bytes)) << '"' << bytes << '"';
}

TEST(HexLine, DecodingRefusesAnyByteThatIsNoHexDigit)
{
    // Mostly the direct neighbours of the digit ranges in ASCII: '/' and ':' around 0-9, '@' and
    // 'G' around A-F, '`' and 'g' around a-f. They catch a range check that is off by one.
    for (const char bad : {'G', 'g', ' ', ':', '\n', '/', '@', '`'}) {
        std::string digits = Narrow;
        digits[17] = bad;
        EXPECT_FALSE(HexLine::decode(digits)) << bad;
        std::string wide = Wide;
        wide[63] = bad;
        EXPECT_FALSE(HexLine::decode(wide)) << bad;
    }
    EXPECT_FALSE(HexLine::decode(Narrow.substr(1)));
}

// The glyph's rows as 'X' and '.', top first.
std::string rowText(const HexGlyph& glyph, int r)
{
    std::string text;
    // dot() takes the column first and counts both from 1.
    for (int c = 1; c <= glyph.width; ++c)
        text += glyph.dot(c, r) ? 'X' : '.';
    return text;
}

TEST(HexLine, DecodesRowsTopFirstWithTheHighBitLeftmost)
{
    // Two digits a row: the fourth is a5, 1010 0101, so "X.X..X.X".
    const auto narrow = HexLine::decode("8001FFa5" + std::string(24, '0'));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->width, 8);
    EXPECT_EQ(rowText(*narrow, 1), "X.......");
    EXPECT_EQ(rowText(*narrow, 2), ".......X");
    EXPECT_EQ(rowText(*narrow, 3), "XXXXXXXX");
    EXPECT_EQ(rowText(*narrow, 4), "X.X..X.X");
    EXPECT_EQ(rowText(*narrow, 5), "........");

    // 56 zeros fill 14 rows of four digits, which leaves C003 for row 15 and 0F70 for row 16.
    const auto wide = HexLine::decode(std::string(56, '0') + "C0030F70");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 16);
    EXPECT_EQ(rowText(*wide, 14), "................");
    EXPECT_EQ(rowText(*wide, 15), "XX............XX");
    EXPECT_EQ(rowText(*wide, 16), "....XXXX.XXX....");
}

} // namespace
