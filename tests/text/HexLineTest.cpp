#include "text/HexLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Narrow(32, '0');
const std::string Wide(64, '0');

struct AcceptedLine {
    std::string line;
    char32_t codePoint;
    int width;
};

TEST(HexLine, AcceptsFourToSixCodePointDigitsAndEitherGlyphWidth)
{
    const AcceptedLine cases[] = {
        {"0041:" + Narrow, 0x41, 8},
        {"3042:" + Wide, 0x3042, 16},
        {"20000:" + Narrow, 0x20000, 8},
        {"01F600:" + Wide, 0x1F600, 16},
        {"10FFFF:" + Narrow, 0x10FFFF, 8},
        {"00e9:" + std::string(30, '0') + "aF", 0xE9, 8},
    };
    for (const auto& c : cases) {
        const auto fields = HexLine::parse(c.line);
        ASSERT_TRUE(fields) << c.line;
        EXPECT_EQ(fields->codePoint, c.codePoint) << c.line;
        EXPECT_EQ(HexLine::decode(fields->digits).width, c.width) << c.line;
    }
}

TEST(HexLine, RefusesEveryOtherForm)
{
    const std::string cases[] = {
        "",
        "041:" + Narrow,             // three code-point digits
        "0000041:" + Narrow,         // seven
        "110000:" + Narrow,          // beyond U+10FFFF
        "0041" + Narrow,             // no colon
        "0041:" + Narrow.substr(1),  // 31 digits
        "0041:" + Narrow + "0",      // 33
        "0041:" + std::string(48, '0'),
        "0041:" + Wide + "0",
        "0041:" + Narrow.substr(1) + "G",
        "00G1:" + Narrow,
        "0041 :" + Narrow,
        " 0041:" + Narrow,
        "0041:" + Narrow.substr(1) + " ",
        "0041::" + Narrow.substr(1),
        "+041:" + Narrow,
    };
    for (const auto& line : cases)
        EXPECT_FALSE(HexLine::parse(line)) << '"' << line << '"';
}

// The glyph's rows as 'X' and '.', top first.
std::string rowText(const HexGlyph& glyph, int r)
{
    std::string text;
    for (int c = 1; c <= glyph.width; ++c)
        text += glyph.dot(c, r) ? 'X' : '.';
    return text;
}

TEST(HexLine, DecodesRowsTopFirstWithTheHighBitLeftmost)
{
    const HexGlyph narrow = HexLine::decode("8001FFa5" + std::string(24, '0'));
    EXPECT_EQ(narrow.width, 8);
    EXPECT_EQ(rowText(narrow, 1), "X.......");
    EXPECT_EQ(rowText(narrow, 2), ".......X");
    EXPECT_EQ(rowText(narrow, 3), "XXXXXXXX");
    EXPECT_EQ(rowText(narrow, 4), "X.X..X.X");
    EXPECT_EQ(rowText(narrow, 5), "........");

    const HexGlyph wide = HexLine::decode(std::string(56, '0') + "C0030F70");
    EXPECT_EQ(wide.width, 16);
    EXPECT_EQ(rowText(wide, 14), "................");
    EXPECT_EQ(rowText(wide, 15), "XX............XX");
    EXPECT_EQ(rowText(wide, 16), "....XXXX.XXX....");
}

} // namespace
