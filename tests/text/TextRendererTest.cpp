/*
 * Renders UTF-8 texts with the fixture font and compares the dots row by row, along with the
 * column where each character ends and the list of characters the font lacks. Refused texts must
 * throw ETextError with the right kind and position. Some tests also check that the font stays
 * unindexed, which shows that the text and spacing are checked before glyphs are looked up. The
 * last test covers charactersThatFit, which works on the character ends alone.
 */
#include "support/BlockText.h"
#include "support/FixtureFonts.h"
#include "support/TempDir.h"
#include "text/HexFont.h"
#include "text/TextError.h"
#include "text/TextRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Blank8 = "........";

// GoogleTest makes a new fixture for each test, so each one starts with its own HexFont and
// indexed() tells only of that test's renderings.
class Rendering : public ::testing::Test {
protected:
    HexFont font{FixtureFonts::path("glyphs.hex")};

    TextRenderer::Rendered render(std::string_view text, int spacing = 0)
    {
        return TextRenderer::render(text, font, spacing);
    }
};

TEST_F(Rendering, OneNarrowGlyphTakesItsRowsTopFirst)
{
    const auto result = render("A");
    ASSERT_EQ(result.columns.columns(), 8);
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(BlockText::row(result.columns, r), FixtureFonts::LetterA[std::size_t(r - 1)]) << "row " << r;
    EXPECT_EQ(result.characterEnds, std::vector<int>{8});
    EXPECT_TRUE(result.missing.empty());
}

// Each end counts the gaps before a character but not the one after it: 8, then 8 + 3 + 16 = 27,
// then 27 + 3 + 8 = 38. No gap follows the last character.
TEST_F(Rendering, GlyphsFollowInOrderWithTheSpacingBetweenThem)
{
    const auto result = render("AあI", 3);
    ASSERT_EQ(result.columns.columns(), 38);
    EXPECT_EQ(result.characterEnds, (std::vector<int>{8, 27, 38}));
    const std::string gap = "...";
    EXPECT_EQ(BlockText::row(result.columns, 1), Blank8 + gap + "X..............X" + gap + Blank8);
    EXPECT_EQ(BlockText::row(result.columns, 5), "...XX..." + gap + "....X..........X" + gap + ".XXXXX..");
    EXPECT_EQ(BlockText::row(result.columns, 10), ".XXXXXX." + gap + ".........X.....X" + gap + "...X....");
    EXPECT_EQ(BlockText::row(result.columns, 15), Blank8 + gap + "..............XX" + gap + Blank8);
    EXPECT_EQ(BlockText::row(result.columns, 16), Blank8 + gap + "...............X" + gap + Blank8);

    const auto packed = render("AI");
    EXPECT_EQ(BlockText::row(packed.columns, 5), "...XX....XXXXX..");
    EXPECT_EQ(packed.characterEnds, (std::vector<int>{8, 16}));
}

TEST_F(Rendering, LowerCaseDigitsAndCodePointsBeyondTheFirstPlane)
{
    const auto b = render("b");
    EXPECT_EQ(BlockText::row(b.columns, 4), ".X......");
    EXPECT_EQ(BlockText::row(b.columns, 7), ".X.XXX..");
    EXPECT_EQ(BlockText::row(b.columns, 8), ".XX...X.");

    // The first glyph is 16 columns wide and the second 8, which makes 24.
    const auto beyond = render("\xF0\x9F\x98\x80\xF0\xA0\x80\x80"); // U+1F600 U+20000
    ASSERT_EQ(beyond.columns.columns(), 24);
    EXPECT_TRUE(beyond.missing.empty());
    EXPECT_EQ(BlockText::row(beyond.columns, 1), "X.X.X.X.X.X.X.X.X......X");
    EXPECT_EQ(BlockText::row(beyond.columns, 2), ".X.X.X.X.X.X.X.XX......X");
}

// A missing character still takes 8 columns, so the width is 5 x 8 plus 4 gaps of 1, or 44. The
// missing list follows first appearance, and the second Z adds nothing to it.
TEST_F(Rendering, MissingCharactersAreBlankWithoutAReplacementAndListedOnce)
{
    // "AZ€Z" and U+1F601, which the font lacks as it lacks U+FFFD.
    const auto result = render("AZ\xE2\x82\xAC" "Z\xF0\x9F\x98\x81", 1);
    ASSERT_EQ(result.columns.columns(), 44);
    EXPECT_EQ(result.characterEnds, (std::vector<int>{8, 17, 26, 35, 44}));
    EXPECT_EQ(BlockText::row(result.columns, 10), ".XXXXXX." + std::string(36, '.'));
    EXPECT_EQ(result.missing, (std::vector<char32_t>{0x5A, 0x20AC, 0x1F601}));
}

TEST(RenderingWithReplacement, MissingCharactersTakeTheFontsReplacementGlyph)
{
    TempDir dir;
    const std::string path = dir.file("replacement.hex");
    // The added glyph has 32 hex digits, two for each of 16 rows of 8 dots: rows 1 to 8 are fully
    // lit and rows 9 to 16 blank. It must be in the file before the font is used.
    FileBytes::write(path, FileBytes::read(FixtureFonts::path("glyphs.hex")) + "FFFD:" + std::string(16, 'F') +
                               std::string(16, '0') + "\n");
    HexFont font(path);
    const auto result = TextRenderer::render("ZA", font, 0);
    EXPECT_EQ(BlockText::row(result.columns, 1), "XXXXXXXX" + Blank8);
    EXPECT_EQ(BlockText::row(result.columns, 5), "XXXXXXXX...XX...");
    EXPECT_EQ(BlockText::row(result.columns, 9), Blank8 + ".X....X.");
    // Drawing the replacement glyph does not take the character off the missing list.
    EXPECT_EQ(result.missing, std::vector<char32_t>{0x5A});
}

// The number counts characters from 1, not bytes: in the case that begins with a three-byte
// character, the control character is number 2 although it starts at byte 4.
struct ControlCase {
    std::string text;
    long characterNumber;
};

// The cases take in both ends of the ranges U+0000 to U+001F and U+007F to U+009F. The NUL case
// gives its length, because a string built from a bare literal would end at the NUL and be empty.
TEST_F(Rendering, ControlCharactersAreRefusedBeforeTheFontIsRead)
{
    const ControlCase cases[] = {
        {std::string("\0", 1), 1}, {"\t", 1},       {"AB\r", 3},
        {"\x1F", 1},               {"\x7F", 1},     {"\xE3\x81\x82\xC2\x80", 2},
        {"\xC2\x9F", 1},
    };
    for (const auto& c : cases) {
        try {
            render(c.text);
            ADD_FAILURE() << "accepted control character " << c.characterNumber;
        } catch (const ETextError& error) {
            EXPECT_EQ(error.kind(), ETextError::Kind::ControlCharacter);
            EXPECT_EQ(error.position(), c.characterNumber);
        }
    }
    EXPECT_FALSE(font.indexed());
}

// The literals are split before B because B is a hex digit and would otherwise be read as part of
// the escape.
TEST_F(Rendering, ALineBreakWithASixteenRowFontIsRefusedSayingWhy)
{
    // A line feed, U+2028 and U+2029 all break the line.
    for (const std::string text : {"A\nB", "A\xE2\x80\xA8" "B", "A\xE2\x80\xA9" "B"}) {
        try {
            render(text);
            ADD_FAILURE() << "accepted a second line of 16 rows";
        } catch (const ETextError& error) {
            EXPECT_EQ(error.kind(), ETextError::Kind::LineBreak);
            EXPECT_EQ(error.position(), 2);
            EXPECT_NE(error.message().find("8 行以下"), std::string::npos) << error.message();
        }
    }
}

// Each character lies just outside a refused range: U+0020 follows U+001F, U+007E precedes U+007F
// and U+00A0 follows U+009F. They count as missing glyphs, not as errors.
TEST_F(Rendering, TheNeighboursOfTheControlRangesAreCharacters)
{
    // U+0020, U+007E and U+00A0: the fixture font has none of them.
    const auto result = render(" ~\xC2\xA0");
    EXPECT_EQ(result.columns.columns(), 24);
    EXPECT_EQ(result.missing, (std::vector<char32_t>{0x20, 0x7E, 0xA0}));
}

TEST_F(Rendering, InvalidUtf8AndSpacingOutOfRangeAreRefusedBeforeTheFontIsRead)
{
    EXPECT_THROW(render("A\xFF"), ETextError);
    EXPECT_THROW(render("A", -1), ETextError);
    EXPECT_THROW(render("A", 17), ETextError);
    // Has to come before the valid rendering at the end of the test, which needs the font's
    // glyphs.
    EXPECT_FALSE(font.indexed());
    try {
        render("A", 17);
        ADD_FAILURE() << "a spacing of 17 was taken";
    } catch (const ETextError& error) {
        EXPECT_EQ(error.kind(), ETextError::Kind::SpacingOutOfRange);
    }
    // The largest spacing accepted is 16: the second character ends at 8 + 16 + 8 = 32.
    EXPECT_EQ(render("AI", 16).characterEnds, (std::vector<int>{8, 32}));
}

TEST_F(Rendering, AnEmptyTextHasNoColumns)
{
    const auto result = render("");
    EXPECT_EQ(result.columns.columns(), 0);
    EXPECT_TRUE(result.characterEnds.empty());
    EXPECT_TRUE(result.missing.empty());
}

TEST(CharactersThatFit, CountsTheCharactersEndingWithinTheColumns)
{
    const std::vector<int> ends{8, 27, 38};
    // A character counts once its last column is within the limit: 26 columns hold one character,
    // 27 hold two.
    const std::pair<int, int> cases[] = {{0, 0}, {7, 0}, {8, 1}, {26, 1}, {27, 2}, {37, 2}, {38, 3}, {2048, 3}};
    for (const auto& [columns, expected] : cases)
        EXPECT_EQ(TextRenderer::charactersThatFit(ends, columns), expected) << columns;
    EXPECT_EQ(TextRenderer::charactersThatFit({}, 2048), 0);
}

} // namespace
