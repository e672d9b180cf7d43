// The installed GNU Unifont (Debian package unifont) drawn by the renderer,
// against the glyph lines this test reads from the file itself.
#include "support/BlockText.h"
#include "text/DefaultFont.h"
#include "text/HexFont.h"
#include "text/TextRenderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The 16 rows of a glyph line as 'X' and '.', read here without the font code.
std::vector<std::string> rowsOfLine(const std::string& path, const std::string& codePoint)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // The colon belongs to the prefix, so "0041" cannot match a longer code point that begins
        // with the same digits. The code point must be spelled as the file spells it.
        if (line.rfind(codePoint + ":", 0) != 0)
            continue;
        const std::string digits = line.substr(codePoint.size() + 1);
        // 32 digits give 2 per row and 64 give 4, so the width follows from the line itself.
        const std::size_t perRow = digits.size() / 16;
        std::vector<std::string> rows;
        for (std::size_t r = 0; r < 16; ++r) {
            const unsigned long bits = std::stoul(digits.substr(r * perRow, perRow), nullptr, 16);
            std::string row;
            // Counts down from the highest bit, the leftmost dot. The test comes before the
            // decrement, so bit 0 is still drawn and the unsigned counter is not used after it
            // wraps.
            for (std::size_t bit = perRow * 4; bit-- > 0;)
                row += (bits >> bit & 1) ? 'X' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // Also reached when the file cannot be opened, since the first getline then fails.
    return {};
}

TEST(InstalledUnifont, IsTheDefaultFont)
{
    EXPECT_EQ(DefaultFont::find(), DefaultFont::JapanesePath);
}

TEST(InstalledUnifont, RendersTheGlyphLinesOfTheFile)
{
    const std::string path = DefaultFont::JapanesePath;
    const struct {
        const char* text;
        const char* codePoint;
        int width;
    } cases[] = {{"A", "0041", 8}, {"\xE3\x81\x82", "3042", 16}};
    HexFont font(path);
    for (const auto& c : cases) {
        const auto expected = rowsOfLine(path, c.codePoint);
        // Must stop the test here, because the loop below indexes all 16 rows.
        ASSERT_EQ(expected.size(), 16u) << "no line " << c.codePoint << " in " << path;
        const auto rendered = TextRenderer::render(c.text, font, 0);
        // Exactly the glyph's own width, so the renderer may add no blank columns around a single
        // character.
        ASSERT_EQ(rendered.columns.columns(), c.width);
        EXPECT_TRUE(rendered.missing.empty());
        int lit = 0;
        for (int r = 1; r <= 16; ++r) {
            EXPECT_EQ(BlockText::row(rendered.columns, r), expected[std::size_t(r - 1)]) << c.codePoint << " row " << r;
            lit += int(std::count(expected[std::size_t(r - 1)].begin(), expected[std::size_t(r - 1)].end(), 'X'));
        }
        // Two blank glyphs would agree row for row, so the expected rows must hold some dots for
        // the comparison to mean anything.
        EXPECT_GT(lit, 10) << "the glyph line of " << c.codePoint << " is nearly empty";
    }
}

} // namespace
