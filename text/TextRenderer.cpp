#include "text/TextRenderer.h"

#include "text/HexFont.h"
#include "text/TextError.h"
#include "text/Utf8.h"

#include <algorithm>
#include <optional>

namespace {

bool isControl(char32_t codePoint) noexcept
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

std::u32string checkedCodePoints(std::string_view text)
{
    std::u32string codePoints = Utf8::decode(text);
    for (std::size_t i = 0; i < codePoints.size(); ++i)
        if (isControl(codePoints[i]))
            throw ETextError::controlCharacter(long(i) + 1, codePoints[i]);
    return codePoints;
}

// The glyph each character is drawn with; nothing for the blank columns.
std::vector<std::optional<HexGlyph>> glyphsOf(const std::u32string& codePoints, HexFont& font,
                                              std::vector<char32_t>& missing)
{
    std::vector<std::optional<HexGlyph>> glyphs;
    glyphs.reserve(codePoints.size());
    std::optional<std::optional<HexGlyph>> replacement;
    for (const char32_t codePoint : codePoints) {
        if (auto glyph = font.glyph(codePoint)) {
            glyphs.push_back(glyph);
            continue;
        }
        if (std::find(missing.begin(), missing.end(), codePoint) == missing.end())
            missing.push_back(codePoint);
        if (!replacement)
            replacement = font.glyph(TextRenderer::Replacement);
        glyphs.push_back(*replacement);
    }
    return glyphs;
}

void draw(ColumnBlock& block, int left, const HexGlyph& glyph)
{
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        if (glyph.rows[std::size_t(r - 1)] == 0)
            continue;
        for (int c = 1; c <= glyph.width; ++c)
            if (glyph.dot(c, r))
                block.setCell(left + c - 1, r, true);
    }
}

} // namespace

namespace TextRenderer {

Rendered render(std::string_view text, HexFont& font, int spacing)
{
    if (spacing < MinSpacing || spacing > MaxSpacing)
        throw ETextError::spacingOutOfRange(spacing);
    const std::u32string codePoints = checkedCodePoints(text);
    Rendered rendered;
    const auto glyphs = glyphsOf(codePoints, font, rendered.missing);
    int columns = 0;
    for (const auto& glyph : glyphs) {
        columns += (columns > 0 ? spacing : 0) + (glyph ? glyph->width : BlankWidth);
        rendered.characterEnds.push_back(columns);
    }
    rendered.columns = ColumnBlock(columns);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i])
            continue;
        draw(rendered.columns, rendered.characterEnds[i] - glyphs[i]->width + 1, *glyphs[i]);
    }
    return rendered;
}

int charactersThatFit(const std::vector<int>& characterEnds, int columns) noexcept
{
    return int(std::upper_bound(characterEnds.begin(), characterEnds.end(), columns) - characterEnds.begin());
}

} // namespace TextRenderer
