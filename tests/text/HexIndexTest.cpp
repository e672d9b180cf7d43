#include "text/FontError.h"
#include "text/HexIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A narrow glyph whose first row holds the given two digits, every other
// row empty: enough to tell lines apart.
std::string narrow(const char* codePoint, const char* firstRow)
{
    return std::string(codePoint) + ":" + firstRow + std::string(30, '0');
}

std::string wide(const char* codePoint)
{
    return std::string(codePoint) + ":" + std::string(64, 'F');
}

// The first row of the code point's glyph, or -1 when the index lacks it.
int firstRow(const HexIndex& index, char32_t codePoint)
{
    const auto glyph = index.glyph(codePoint);
    return glyph ? glyph->rows[0] : -1;
}

TEST(HexIndex, FindsEachLinesGlyph)
{
    const std::string bytes = narrow("0041", "18") + "\n" + wide("3042") + "\n" + narrow("1F600", "81") + "\n";
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(index.size(), 3u);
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

TEST(HexIndex, OutOfOrderLinesAreFoundAndTheLastOfEqualCodePointsCounts)
{
    const std::string bytes = narrow("0042", "01") + "\n" + narrow("0041", "02") + "\n" + narrow("0043", "03") +
                              "\n" + narrow("0042", "04") + "\n" + narrow("0041", "05") + "\n" +
                              narrow("0041", "06") + "\n";
    const HexIndex index = HexIndex::build(bytes, "f.hex");
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ(firstRow(index, 0x41), 0x06);
    EXPECT_EQ(firstRow(index, 0x42), 0x04);
    EXPECT_EQ(firstRow(index, 0x43), 0x03);
}

TEST(HexIndex, EmptyBytesHoldNoGlyph)
{
    const HexIndex index = HexIndex::build("", "f.hex");
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(firstRow(index, 0x41), -1);
}

struct MalformedCase {
    std::string bytes;
    long line;
};

TEST(HexIndex, NamesTheFirstLineWithoutTheForm)
{
    const std::string good = narrow("0041", "18");
    const MalformedCase cases[] = {
        {"x", 1},
        {"\n", 1},
        {good + "\n\n" + good + "\n", 2},
        {good + "\n" + good + "\n0042:18", 3},
        {good + "\r\r\n", 1},
        {good + "\n" + good + " \n", 2},
        {good + "\n" + wide("110000") + "\n" + "junk\n", 2},
    };
    for (const auto& c : cases) {
        try {
            HexIndex::build(c.bytes, "fonts/mine.hex");
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), EFontError::Kind::MalformedLine);
            EXPECT_EQ(error.lineNumber(), c.line) << c.bytes;
            const std::string expected = "fonts/mine.hex の " + std::to_string(c.line) + " 行目";
            EXPECT_EQ(error.message().rfind(expected, 0), 0u) << error.message();
        }
    }
}

} // namespace
