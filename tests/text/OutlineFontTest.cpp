/*
 * Checks OutlineFont against real font files and broken ones. A font is made from a path and a
 * size without touching the file; the first use loads it, after which it gives the cell's ascent
 * and descent and a glyph for each code point it has. Files that cannot be read raise EInOutError,
 * and files that are read but hold no usable font raise EFontError. The good fonts must be
 * installed, since the expected dots were taken from them.
 */
#include "output/InOutError.h"
#include "support/OutlineFonts.h"
#include "support/TempDir.h"
#include "text/FontError.h"
#include "text/OutlineFace.h"
#include "text/OutlineFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Covers only the glyph's bitmap, which can be narrower than its advance. Here dot() counts from
// 0, top row first.
Rows rowsOf(const Glyph& glyph)
{
    Rows rows;
    for (int y = 0; y < glyph.height; ++y) {
        std::string row;
        for (int x = 0; x < glyph.width; ++x)
            row += glyph.dot(x, y) ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::string fileBytes(const char* path)
{
    // Stream buffer iterators skip no white space, so the bytes arrive unchanged. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string written(const TempDir& dir, const char* name, const std::string& bytes)
{
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The message of the EFontError that loading the font raises.
std::string loadFault(const std::string& path)
{
    // Made outside the try block because making a font reads nothing; only load() is expected to
    // raise. Another type of exception passes through and fails the test.
    OutlineFont font(path, 0, 16);
    try {
        font.load();
    } catch (const EFontError& error) {
        EXPECT_EQ(error.kind(), EFontError::Kind::BadOutlineFont);
        return error.message();
    }
    // Reached only if load() returned. The empty message then fails the caller's checks as well.
    ADD_FAILURE() << path << " loaded";
    return {};
}

// Glyphs as python3-freetype (FreeType's own binding) renders them:
// set_pixel_sizes(0, size), load_char(FT_LOAD_RENDER | FT_LOAD_TARGET_MONO).
// Cells from the size's ascender and descender as it gives them (IPAGothic
// 15 and -2 at 16, 11 and -2 at 12, 8 and -1 at 8; Misaki 6 and -2 at 8, 12
// and -4 at 16), the descender shortened by hand where the two pass the
// size.
TEST(OutlineFont, CellsAreTheAscenderAndDescenderNoTallerThanTheSize)
{
    // The ascent is kept and the descent gives way: at 16 IPAGothic's 15 + 2 is 17, so the descent
    // becomes 1, and at 8 its 8 + 1 leaves 0. Misaki's 6 + 2 and 12 + 4 fit and stay as they are.
    const struct {
        const char* path;
        int size;
        int ascent;
        int descent;
    } cases[] = {
        {OutlineFonts::IpaGothic, 16, 15, 1},
        {OutlineFonts::IpaGothic, 12, 11, 1},
        {OutlineFonts::IpaGothic, 8, 8, 0},
        {OutlineFonts::MisakiGothic, 8, 6, 2},
        {OutlineFonts::MisakiGothic, 16, 12, 4},
    };
    for (const auto& c : cases) {
        OutlineFont font(c.path, 0, c.size);
        EXPECT_EQ(font.ascent(), c.ascent) << c.path << " at " << c.size;
        EXPECT_EQ(font.descent(), c.descent) << c.path << " at " << c.size;
    }
}

TEST(OutlineFont, GlyphsAreMonochromeRenderingsPlacedOnThePen)
{
    // left is the number of columns from the pen to the bitmap, and top the height of its first
    // row above the baseline. The 'g' has 6 columns at left 1 in an advance of 8, so one column
    // stays free on each side; its 9 rows from top 8 leave one below the baseline, which is the
    // descent of 1 at that size.
    const struct {
        const char* path;
        int size;
        char32_t codePoint;
        int advance;
        int left;
        int top;
        Rows rows;
    } cases[] = {
        {OutlineFonts::IpaGothic, 12, U'A', 6, 0, 9,
         {"..XX..", "..XX..", "..XX..", ".X..X.", ".X..X.", ".XXXX.", ".X..X.", "X....X"}},
        // A descender: 9 rows from a top 8 above the baseline.
        {OutlineFonts::IpaGothic, 16, U'g', 8, 1, 8,
         {".XXXXX", "XX...X", "X....X", "X....X", "XX..XX", ".XXXXX", ".....X", "XX...X", ".XXXX."}},
        // Misaki's own 8-pixel bitmap.
        {OutlineFonts::MisakiGothic, 8, U'あ', 8, 0, 6,
         {"..X.....", ".XXXXX..", "..X.....", "..XXXX..", ".XX.X.X.", "X.XX..X.", ".XX..X..", "........"}},
    };
    for (const auto& c : cases) {
        OutlineFont font(c.path, 0, c.size);
        const auto glyph = font.glyph(c.codePoint);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->advance, c.advance);
        EXPECT_EQ(glyph->left, c.left);
        EXPECT_EQ(glyph->top, c.top);
        EXPECT_EQ(rowsOf(*glyph), c.rows) << c.path << " at " << c.size;
    }
}

TEST(OutlineFont, ACharacterOutsideTheCharacterMapIsMissing)
{
    OutlineFont font(OutlineFonts::IpaGothic, 0, 16);
    // A missing character gives no glyph at all, which a caller can tell from the space below, a
    // glyph that merely has no dots.
    EXPECT_FALSE(font.glyph(0x1F600));
    EXPECT_FALSE(font.glyph(0x10FFFF));
    // A space has its advance and no dots.
    const auto space = font.glyph(U' ');
    ASSERT_TRUE(space);
    EXPECT_EQ(space->advance, 8);
    EXPECT_EQ(std::count(space->dots.begin(), space->dots.end(), 1), 0);
}

TEST(OutlineFont, NothingIsReadUntilTheFontIsUsedAndAFailedLoadIsTriedAgain)
{
    TempDir dir;
    const std::string path = dir.file("late.ttf");
    OutlineFont font(path, 0, 16);
    EXPECT_FALSE(font.loaded());
    // The file does not exist yet. The same font object must succeed once the file is written, so
    // a failed load may leave nothing behind that blocks the next one.
    EXPECT_THROW(font.glyph(U'A'), EInOutError);
    std::ofstream(path, std::ios::binary) << fileBytes(OutlineFonts::IpaGothic);
    EXPECT_TRUE(font.glyph(U'A'));
    EXPECT_TRUE(font.loaded());

    // A folder can be named without a fault; it is loading it that fails, as an input error and
    // not as a bad font.
    OutlineFont folder(dir.path(), 0, 16);
    EXPECT_THROW(folder.load(), EInOutError);
}

TEST(OutlineFont, ABadFileNamesItselfAndTheTableOrTheReason)
{
    TempDir dir;
    const std::string ipa = fileBytes(OutlineFonts::IpaGothic);
    // Makes sure the font was really read and that cutting it to 4096 bytes below removes most of
    // it.
    ASSERT_GT(ipa.size(), 100000u);
    const struct {
        const char* name;
        std::string bytes;
        const char* wanted;
    } cases[] = {
        {"text.ttf", "not a font at all, only some words\n", "sfnt version"},
        {"empty.ttf", "", "offset table"},
        // The directory is whole; the last tables lie past the cut.
        {"cut.ttf", ipa.substr(0, 4096), "がファイルの外まで続いています"},
    };
    for (const auto& c : cases) {
        const std::string path = written(dir, c.name, c.bytes);
        const std::string message = loadFault(path);
        // The message must begin with the path, so that the user learns which file is at fault;
        // the reason may stand anywhere after it.
        EXPECT_EQ(message.rfind(path + " はアウトラインフォントとして読めません: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.wanted), std::string::npos) << message;
    }
}

// The bytes hold zeros, so the string needs its length of 32 spelled out, or it would end at the
// first one. The literal is split before "cmap" because 'c' is a hex digit and would otherwise be
// read as part of the escape in front of it.
TEST(OutlineFont, AFaultFreeTypeFindsIsGivenInItsWords)
{
    // A directory whose one table is whole but holds no font.
    std::string bytes("\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00" "cmap\x00\x00\x00\x00\x00\x00\x00\x1C\x00\x00\x00\x04"
                      "\x00\x00\x00\x00",
                      32);
    TempDir dir;
    const std::string message = loadFault(written(dir, "hollow.ttf", bytes));
    // The prefix shows that the fault came from FreeType and not from the table checks that the
    // test above meets.
    EXPECT_NE(message.find("FreeType: "), std::string::npos) << message;
}

} // namespace
