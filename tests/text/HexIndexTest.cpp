/*
 * Checks the index built over the bytes of a .hex font, whose lines hold a code point, a colon and
 * 32 or 64 hex digits. Errors come at two moments: building rejects the first line with a wrong
 * layout, while a bad digit within a glyph surfaces only when that glyph is asked for. Ascending
 * and mixed line orders both have to work, and the last line of a repeated code point counts.
 * Small builders make the font text, and malformedLine turns a raised error into its line number.
 */
#include "text/FontError.h"
#include "text/HexIndex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A narrow glyph whose first row holds the given two digits, every other
// row empty: enough to tell lines apart.
std::string narrow(const char* codePoint, const char* firstRow)
{
    // The 30 zeros are the other 15 rows at two digits each; with a four-digit code point the line
    // is 37 bytes long.
    return std::string(codePoint) + ":" + firstRow + std::string(30, '0');
}

std::string wide(const char* codePoint)
{
    // 64 digits are 16 rows of four, so every row reads 0xFFFF.
    return std::string(codePoint) + ":" + std::string(64, 'F');
}

// The first row of the code point's glyph, or -1 when the index lacks it.
int firstRow(const HexIndex& index, char32_t codePoint)
{
    const auto glyph = index.glyph(codePoint);
    // Rows are never negative, so -1 cannot be mistaken for a glyph's row.
    return glyph ? glyph->rows[0] : -1;
}

// The line number of the EFontError that the call raises, 0 when none.
template <class Call>
long malformedLine(Call&& call)
{
    // Lines count from 1, so 0 is free to mean that nothing was raised. An error of another type
    // passes through and fails the test.
    try {
        call();
    } catch (const EFontError& error) {
        EXPECT_EQ(error.kind(), EFontError::Kind::MalformedLine);
        return error.lineNumber();
    }
    return 0;
}

TEST(HexIndex, FindsEachLinesGlyph)
{
    const std::string bytes = narrow("0041", "18") + "\n" + wide("3042") + "\n" + narrow("1F600", "81") + "\n";
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(index.lineCount(), 3u);
    EXPECT_EQ(firstRow(index, 0x41), 0x18);
    EXPECT_EQ(index.glyph(0x3042)->width, 16);
    EXPECT_EQ(firstRow(index, 0x3042), 0xFFFF);
    EXPECT_EQ(firstRow(index, 0x1F600), 0x81);
    EXPECT_EQ(firstRow(index, 0x42), -1);
    EXPECT_EQ(firstRow(index, 0), -1);
    EXPECT_EQ(firstRow(index, 0x10FFFF), -1);
}

TEST(HexIndex, TakesCrLfEndingsAndALastLineWithoutEnding)
{
    const std::string bytes = narrow("0041", "18") + "\r\n" + narrow("0042", "7E");
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(firstRow(index, 0x41), 0x18);
    EXPECT_EQ(firstRow(index, 0x42), 0x7E);
}

// An ascending font of many lines: the even code points from U+0100, the
// first row of each glyph its code point's low byte.
std::string ascendingFont(int lines)
{
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        char codePoint[16];
        char row[16];
        // For i = 8 this gives code point 0110 and row 10. Four digits keep all lines equally
        // long, which the offset arithmetic further down relies on.
        std::snprintf(codePoint, sizeof codePoint, "%04X", 0x100 + 2 * i);
        std::snprintf(row, sizeof row, "%02X", (0x100 + 2 * i) & 0xFF);
        bytes += narrow(codePoint, row) + "\n";
    }
    return bytes;
}

TEST(HexIndex, EveryLineOfALongAscendingFontIsFound)
{
    // Derived from Stride, so the font spans several strides even if that constant changes.
    const int lines = 3 * int(HexIndex::Stride) + 5;
    const std::string bytes = ascendingFont(lines);
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(index.lineCount(), std::uint32_t(lines));
    for (int i = 0; i < lines; ++i) {
        const char32_t codePoint = char32_t(0x100 + 2 * i);
        EXPECT_EQ(firstRow(index, codePoint), int(codePoint & 0xFF)) << i;
        // The odd code points fall between two neighbouring lines, so each lookup has to notice
        // the gap instead of returning the nearest glyph.
        EXPECT_EQ(firstRow(index, codePoint + 1), -1) << i;
    }
    // One code point below the first line and one step past the last must miss as well.
    EXPECT_EQ(firstRow(index, 0xFF), -1);
    EXPECT_EQ(firstRow(index, char32_t(0x100 + 2 * lines)), -1);
}

TEST(HexIndex, OutOfOrderLinesAreFoundAndTheLastOfEqualCodePointsCounts)
{
    const std::string bytes = narrow("0042", "01") + "\n" + narrow("0041", "02") + "\n" + narrow("0043", "03") +
                              "\n" + narrow("0042", "04") + "\n" + narrow("0041", "05") + "\n" +
                              narrow("0041", "06") + "\n";
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(firstRow(index, 0x41), 0x06);
    EXPECT_EQ(firstRow(index, 0x42), 0x04);
    EXPECT_EQ(firstRow(index, 0x43), 0x03);
    EXPECT_EQ(firstRow(index, 0x40), -1);
    EXPECT_EQ(firstRow(index, 0x44), -1);

    // A line repeated at the end of a long ascending font replaces it.
    const std::string withRepeat = ascendingFont(40) + narrow("0110", "EE") + "\n";
    // The 40 ascending lines run from 0100 to 014E and already hold 0110 with row 10. The added
    // line steps back in order and must win, while its neighbour 0112 stays as it was.
    const HexIndex appended = HexIndex::build(withRepeat, "f.hex");
    EXPECT_EQ(firstRow(appended, 0x110), 0xEE);
    EXPECT_EQ(firstRow(appended, 0x112), 0x12);
}

TEST(HexIndex, EmptyBytesAreNoFont)
{
    try {
        HexIndex::build("", "f.hex");
        ADD_FAILURE() << "an empty font was indexed";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.kind(), EFontError::Kind::Empty);
        EXPECT_EQ(error.message().rfind("f.hex ", 0), 0u) << error.message();
    }
}

struct MalformedCase {
    std::string bytes;
    long line;
};

TEST(HexIndex, BuildingNamesTheFirstLineWithoutTheLayout)
{
    const std::string good = narrow("0041", "18");
    // Only one CR may precede the LF, and a trailing blank is an error. 110000 is one past the
    // last Unicode code point, and it is reported before the junk after it. In the split cases 48
    // + 1 + 15 bytes make 64 and 10 + 1 + 21 make 32, each a valid glyph length, so counting bytes
    // without looking for the LF would accept them.
    const MalformedCase cases[] = {
        {"x", 1},
        {"\n", 1},
        {good + "\n\n" + good + "\n", 2},
        {good + "\n" + good + "\n0042:18", 3},
        {good + "\r\r\n", 1},
        {good + "\n" + good + " \n", 2},
        {good + "\n" + wide("110000") + "\n" + "junk\n", 2},
        {ascendingFont(70) + "junk\n", 71},
        // 48 digits and 15 more on the next line: line 1 is wrong, not 2.
        {"0041:" + std::string(48, '0') + "\n" + std::string(15, '0') + "\n" + good + "\n", 1},
        {good + "\n0042:" + std::string(10, '1') + "\n" + std::string(21, '0') + "\n", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(malformedLine([&] { HexIndex::build(c.bytes, "f.hex"); }), c.line) << c.bytes;

    try {
        HexIndex::build(good + "\nx\n", "fonts/mine.hex");
        ADD_FAILURE() << "a malformed second line was indexed";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.message().rfind("fonts/mine.hex の 2 行目", 0), 0u) << error.message();
    }
}

TEST(HexIndex, AGlyphWithABadDigitIsReportedWithItsLineWhenAskedFor)
{
    std::string sorted = ascendingFont(50);
    const std::size_t line40 = 39 * 38; // each line is 37 bytes and LF
    // Offset 20 lies past the four code point digits and the colon, on the 16th glyph digit. The
    // line keeps its length, so building accepts it.
    sorted[line40 + 20] = 'G';
    const HexIndex index = HexIndex::build(sorted, "f.hex");
    EXPECT_EQ(malformedLine([&] { index.glyph(0x100 + 2 * 39); }), 40);
    EXPECT_EQ(firstRow(index, 0x100 + 2 * 38), 0x4C);

    const std::string unsorted = narrow("0042", "01") + "\n" + narrow("0041", "0g") + "\n";
    const HexIndex other = HexIndex::build(unsorted, "f.hex");
    // The number is the line's place in the file, 2, although 0041 is the lowest code point.
    EXPECT_EQ(malformedLine([&] { other.glyph(0x41); }), 2);
    EXPECT_EQ(firstRow(other, 0x42), 0x01);
}

} // namespace
