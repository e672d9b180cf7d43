#include "support/BlockText.h"
#include "support/FixtureFonts.h"
#include "support/TempDir.h"
#include "text/BdfReader.h"
#include "text/DefaultFont.h"
#include "text/HexFont.h"
#include "text/TextError.h"
#include "text/TextRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Rows 0..15 of the rendering as 'X' and '.', top first.
std::vector<std::string> allRows(const TextRenderer::Rendered& rendered)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= 16; ++r)
        rows.push_back(BlockText::row(rendered.columns, r));
    return rows;
}

// The rows of a picture given as a few lit rows, the rest blank.
std::vector<std::string> picture(int columns, const std::vector<std::pair<int, std::string>>& litRows)
{
    std::vector<std::string> rows(16, std::string(std::size_t(columns), '.'));
    for (const auto& [row, text] : litRows)
        rows[std::size_t(row)] = text;
    return rows;
}

// small.bdf: a cell of 8 rows, 6 above the baseline; drawn alone its cell
// starts at row (16 - 8) / 2 = 4 and its baseline lies at row 10. Every
// expected row below is worked from the glyphs' BBX and BITMAP lines.
class ChainRendering : public ::testing::Test {
protected:
    std::unique_ptr<BitmapFont> small = BdfReader::read(FileBytes::read(FixtureFonts::path("small.bdf")), "small.bdf");
    HexFont hex{FixtureFonts::path("glyphs.hex")};

    TextRenderer::Rendered render(std::string_view text, std::vector<Font*> fonts, int spacing = 0,
                                  bool proportional = false)
    {
        return TextRenderer::render(text, fonts, {spacing, proportional});
    }
};

TEST_F(ChainRendering, ABitmapFontsGlyphsSitOnItsBaselineByTheirBoxes)
{
    // A: BBX 5 7 0 0, rows 10 - 7 = 3 to 9; i: BBX 1 6 2 0 after A's
    // advance of 6, column 6 + 2, rows 4 to 9.
    const auto result = render("Ai", {small.get()});
    EXPECT_EQ(allRows(result), picture(11, {{3, "..X........"},
                                             {4, ".X.X....X.."},
                                             {5, "X...X......"},
                                             {6, "X...X...X.."},
                                             {7, "XXXXX...X.."},
                                             {8, "X...X...X.."},
                                             {9, "X...X...X.."}}));
    EXPECT_EQ(result.characterEnds, (std::vector<int>{6, 11}));
    EXPECT_EQ(result.cutDots, 0);
}

TEST_F(ChainRendering, DotsOutsideTheRowsOrLeftOfTheFirstColumnAreCutAndCounted)
{
    // j: BBX 3 8 -1 -2, so its bottom row "XX." starts at column -1.
    const auto result = render("j", {small.get()});
    EXPECT_EQ(allRows(result), picture(3, {{4, ".X."}, {6, "XX."}, {7, ".X."}, {8, ".X."}, {9, ".X."},
                                            {10, ".X."}, {11, "X.."}}));
    EXPECT_EQ(result.cutDots, 1);
}

TEST_F(ChainRendering, EachCharacterComesFromTheFirstFontThatHasIt)
{
    // A from small.bdf (rows 3..9), I from glyphs.hex, whose 16 rows fill
    // the pattern as they do alone.
    const auto result = render("AI", {small.get(), &hex});
    ASSERT_EQ(result.columns.columns(), 14);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(BlockText::row(result.columns, r + 1).substr(6), FixtureFonts::LetterI[std::size_t(r)]) << r;
    EXPECT_EQ(BlockText::row(result.columns, 4).substr(0, 6), "..X...");
    EXPECT_TRUE(result.missing.empty());

    // The other way round, the hex font's A comes first.
    const auto hexFirst = render("A", {&hex, small.get()});
    EXPECT_EQ(BlockText::row(hexFirst.columns, 10), FixtureFonts::LetterA[9]);
}

TEST_F(ChainRendering, AMissingCharacterTakesTheFirstReplacementOfTheChain)
{
    // glyphs.hex has no U+FFFD, small.bdf has a 4 x 4 box (BBX 4 4 0 0,
    // rows 6..9, advance 5).
    const auto result = render("Z", {&hex, small.get()});
    EXPECT_EQ(allRows(result), picture(5, {{6, "XXXX."}, {7, "X..X."}, {8, "X..X."}, {9, "XXXX."}}));
    EXPECT_EQ(result.missing, std::vector<char32_t>{U'Z'});
}

TEST_F(ChainRendering, ProportionalGlyphsTakeTheirLitColumnsAndABlankOneItsAdvance)
{
    // A's lit columns 0..4 take 5; the space keeps its advance of 4; i's one
    // lit column takes 1; spacing 1 after each, the last one's left off.
    const auto result = render("A iA", {small.get()}, 1, true);
    EXPECT_EQ(result.characterEnds, (std::vector<int>{5, 10, 12, 18}));
    EXPECT_EQ(BlockText::row(result.columns, 5), ".X.X.......X..X.X.");
    EXPECT_EQ(BlockText::row(result.columns, 4), "..X............X..");

    // Without it, the same text keeps every advance: 6, 4, 5 and 6.
    const auto fixed = render("A iA", {small.get()}, 1);
    EXPECT_EQ(fixed.characterEnds, (std::vector<int>{6, 11, 17, 24}));
}

TEST_F(ChainRendering, SmallFontsTakeTwoLinesEightRowsApart)
{
    // Line 1's cell starts at row 0: baseline 6, so A's top row (7 rows
    // tall over an ascent of 6) is cut; line 2's baseline is row 14.
    const auto result = render("A\ni", {small.get()});
    EXPECT_EQ(result.lines, 2);
    EXPECT_EQ(allRows(result), picture(6, {{0, ".X.X.."},
                                            {1, "X...X."},
                                            {2, "X...X."},
                                            {3, "XXXXX."},
                                            {4, "X...X."},
                                            {5, "X...X."},
                                            {8, "..X..."},
                                            {10, "..X..."},
                                            {11, "..X..."},
                                            {12, "..X..."},
                                            {13, "..X..."}}));
    EXPECT_EQ(result.cutDots, 1);

    // On two lines a character no font has is left out and named.
    const auto leftOut = render("iBi\nA", {small.get()});
    EXPECT_EQ(leftOut.missing, std::vector<char32_t>{U'B'});
    // Both i on line 1 (rows 0..5), the second right after the first.
    EXPECT_EQ(BlockText::row(leftOut.columns, 3), "..X....X..");
    EXPECT_EQ(leftOut.characterEnds, (std::vector<int>{5, 5, 10, 10}));
}

TEST_F(ChainRendering, LineBreaksNeedEverySmallFontAndTwoLinesAtMost)
{
    const struct {
        std::string text;
        std::vector<Font*> fonts;
        long position;
    } cases[] = {
        {"A\ni\nA", {small.get()}, 4},
        {"A\xE2\x80\xA8i\xE2\x80\xA9" "A", {small.get()}, 4},
        {"A\ni", {small.get(), &hex}, 2},
    };
    for (const auto& c : cases) {
        try {
            render(c.text, c.fonts);
            ADD_FAILURE() << c.text;
        } catch (const ETextError& error) {
            EXPECT_EQ(error.kind(), ETextError::Kind::LineBreak);
            EXPECT_EQ(error.position(), c.position) << error.message();
        }
    }
}

TEST_F(ChainRendering, ACombiningMarkIsDrawnOverThePreviousCharacter)
{
    // U+0301: BBX 2 1 -4 6, DWIDTH 0: columns 6 - 4 = 2 and 3, row 3.
    const auto result = render("A\xCC\x81", {small.get()}, 2);
    EXPECT_EQ(BlockText::row(result.columns, 4), "..XX..");
    EXPECT_EQ(result.characterEnds, (std::vector<int>{6, 6}));
}

TEST_F(ChainRendering, DefaultIgnorableCharactersDrawNothingAndAreCounted)
{
    // A byte-order mark, U+200B, U+200D, U+202E and U+E0041, a tag.
    const auto result =
        render("\xEF\xBB\xBF" "A\xE2\x80\x8B\xE2\x80\x8D" "A\xE2\x80\xAE\xF3\xA0\x81\x81", {&hex});
    EXPECT_EQ(result.ignored, 5);
    EXPECT_EQ(allRows(result), allRows(render("AA", {&hex})));
    EXPECT_TRUE(result.missing.empty());
}

// The installed Unifont's glyph line for the code point, as rows of 'X'.
std::vector<std::string> unifontRows(const std::string& font, const std::string& codePoint)
{
    const std::string text = FileBytes::read(font);
    const std::size_t at = text.find("\n" + codePoint + ":");
    const std::string digits = text.substr(at + codePoint.size() + 2, text.find('\n', at + 1) - at - codePoint.size() - 2);
    const std::size_t perRow = digits.size() / 16;
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < 16; ++r) {
        std::string row;
        for (std::size_t i = 0; i < perRow; ++i) {
            const int value = std::stoi(digits.substr(r * perRow + i, 1), nullptr, 16);
            for (int bit = 3; bit >= 0; --bit)
                row += (value >> bit & 1) ? 'X' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(UnifontCombining, MarksTakeTheOffsetOfPlane00Combining)
{
    // plane00-combining.txt says 0301:-8: the mark's 8 columns lie over
    // the 8 of "e", as Unifont's lines of 0065 and 0301 hold them.
    const std::string path = DefaultFont::find();
    HexFont font(path);
    const auto result = TextRenderer::render("e\xCC\x81", font, 1);
    ASSERT_EQ(result.columns.columns(), 8);
    const auto e = unifontRows(path, "0065");
    const auto acute = unifontRows(path, "0301");
    for (int r = 0; r < 16; ++r) {
        std::string both = e[std::size_t(r)];
        for (std::size_t c = 0; c < 8; ++c)
            if (acute[std::size_t(r)][c] == 'X')
                both[c] = 'X';
        EXPECT_EQ(BlockText::row(result.columns, r + 1), both) << r;
    }
}

} // namespace
