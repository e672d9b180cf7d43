#include "text/BitmapFont.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// A font whose glyphs are made up by the test: the glyph at an encoding is
// as wide as the encoding, odd encodings have none, and every decoding is
// counted.
struct CountingGlyphs {
    std::map<long, int> decoded;

    BitmapFont font()
    {
        return BitmapFont(6, 2, *BitmapCharset::named("ISO10646", "1"), [this](long encoding) -> std::optional<Glyph> {
            ++decoded[encoding];
            if (encoding == 'X')
                throw std::runtime_error("a wrong glyph");
            if (encoding % 2 != 0)
                return std::nullopt;
            Glyph glyph;
            glyph.width = int(encoding);
            return glyph;
        });
    }
};

TEST(BitmapFont, AGlyphOrItsAbsenceIsDecodedOnceAndGivenAgainAsDecoded)
{
    CountingGlyphs glyphs;
    BitmapFont font = glyphs.font();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(font.glyph(U'B'));
        EXPECT_EQ(font.glyph(U'B')->width, 'B');
        EXPECT_FALSE(font.glyph(U'A'));
    }
    EXPECT_EQ(glyphs.decoded['B'], 1);
    EXPECT_EQ(glyphs.decoded['A'], 1);
    // A glyph that fails is not kept: it fails again.
    EXPECT_THROW(font.glyph(U'X'), std::runtime_error);
    EXPECT_THROW(font.glyph(U'X'), std::runtime_error);
    EXPECT_EQ(glyphs.decoded['X'], 2);
}

TEST(BitmapFont, AfterAsManyGlyphsAsItKeepsTheKeepingStartsOver)
{
    CountingGlyphs glyphs;
    BitmapFont font = glyphs.font();
    // 'B', then KeptGlyphs - 1 others fill the room; one more empties it.
    font.glyph(U'B');
    for (char32_t codePoint = 0x1000; codePoint < 0x1000 + BitmapFont::KeptGlyphs - 1; ++codePoint)
        font.glyph(codePoint);
    font.glyph(U'B');
    EXPECT_EQ(glyphs.decoded['B'], 1);
    font.glyph(char32_t(0x1000 + BitmapFont::KeptGlyphs));
    ASSERT_TRUE(font.glyph(U'B'));
    EXPECT_EQ(font.glyph(U'B')->width, 'B');
    EXPECT_EQ(glyphs.decoded['B'], 2);
}

} // namespace
