#include "text/TextRenderer.h"

#include "model/DotGrid.h"
#include "text/CharacterClass.h"
#include "text/Font.h"
#include "text/FontChain.h"
#include "text/TextError.h"
#include "text/Utf8.h"

#include <algorithm>
#include <optional>

namespace {

bool isControl(char32_t codePoint) noexcept
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// The text's lines; raises ETextError at a control character that breaks
// no line and at a break past the last line.
std::vector<std::u32string> checkedLines(std::string_view text)
{
    const std::u32string codePoints = Utf8::decode(text);
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        if (CharacterClass::isLineBreak(codePoint)) {
            if (lines.size() == TextRenderer::MaxLines)
                throw ETextError::tooManyLines(long(i) + 1);
            lines.emplace_back();
        } else if (isControl(codePoint)) {
            throw ETextError::controlCharacter(long(i) + 1, codePoint);
        } else {
            lines.back() += codePoint;
        }
    }
    return lines;
}

// The character number of the text's first line break.
long firstBreak(std::string_view text)
{
    const std::u32string codePoints = Utf8::decode(text);
    return long(std::find_if(codePoints.begin(), codePoints.end(), CharacterClass::isLineBreak) - codePoints.begin()) + 1;
}

// (16 - cell) / 2 rounded down, below zero too.
int cellTop(int cellRows) noexcept
{
    const int room = DotGrid::Rows - cellRows;
    return room >= 0 ? room / 2 : -((1 - room) / 2);
}

// The first and the last column of the glyph's bitmap with a lit dot;
// nothing when no dot is lit.
std::optional<std::pair<int, int>> litColumns(const Glyph& glyph)
{
    std::optional<std::pair<int, int>> lit;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.dot(x, y))
                lit = lit ? std::pair(std::min(lit->first, x), std::max(lit->second, x)) : std::pair(x, x);
    return lit;
}

// A glyph at its place: its bitmap's column x at column origin + left + x,
// its row y at row baseline - top + y.
struct Placed {
    const Glyph* glyph;
    int origin;
    int baseline;
};

class Layout {
public:
    Layout(FontChain& chain, const TextRenderer::Options& options, TextRenderer::Rendered& rendered, bool twoLines)
        : chain_(chain), options_(options), rendered_(rendered), twoLines_(twoLines)
    {
        blank_.advance = TextRenderer::BlankWidth;
    }

    // Lays out one line and returns its columns; the ends of its
    // characters count from widthBefore, the widest line before it.
    int line(const std::u32string& codePoints, int lineIndex, int widthBefore)
    {
        int pen = 0;
        std::optional<int> previousEnd;
        for (const char32_t codePoint : codePoints) {
            const int end = character(codePoint, lineIndex, pen, previousEnd);
            rendered_.characterEnds.push_back(std::max(widthBefore, end));
        }
        return previousEnd.value_or(0);
    }

    const std::vector<Placed>& placed() const noexcept { return placed_; }

private:
    // Places one character; returns the end of the line so far.
    int character(char32_t codePoint, int lineIndex, int& pen, std::optional<int>& previousEnd)
    {
        if (CharacterClass::isDefaultIgnorable(codePoint)) {
            ++rendered_.ignored;
            return previousEnd.value_or(0);
        }
        FontChain::Found found = chain_.find(codePoint);
        if (found.glyph && previousEnd && CharacterClass::isCombiningMark(codePoint)) {
            // A font that gives the mark an advance of its own draws it to
            // be set back over the character before it by that much.
            placed_.push_back({found.glyph, *previousEnd - found.glyph->advance, baseline(found.font, lineIndex)});
            return *previousEnd;
        }
        if (!found.glyph) {
            noteMissing(codePoint);
            if (twoLines_)
                return previousEnd.value_or(0);
            found = replacement();
        }
        const Glyph& glyph = found.glyph ? *found.glyph : blank_;
        int origin = pen;
        int advance = glyph.advance;
        if (const auto lit = litColumns(glyph); lit && options_.proportional) {
            origin = pen - glyph.left - lit->first;
            advance = lit->second - lit->first + 1;
        }
        if (found.glyph)
            placed_.push_back({found.glyph, origin, baseline(found.font, lineIndex)});
        previousEnd = pen + advance;
        pen = *previousEnd + options_.spacing;
        return *previousEnd;
    }

    int baseline(int font, int lineIndex) const
    {
        const int top = twoLines_ ? lineIndex * TextRenderer::LineRows : cellTop(chain_.cellRows(font));
        return top + chain_.fonts()[std::size_t(font)]->ascent();
    }

    void noteMissing(char32_t codePoint)
    {
        auto& missing = rendered_.missing;
        if (std::find(missing.begin(), missing.end(), codePoint) == missing.end())
            missing.push_back(codePoint);
    }

    FontChain::Found replacement()
    {
        if (!replacement_)
            replacement_ = chain_.find(TextRenderer::Replacement);
        return *replacement_;
    }

    FontChain& chain_;
    const TextRenderer::Options& options_;
    TextRenderer::Rendered& rendered_;
    bool twoLines_;
    Glyph blank_;
    std::optional<FontChain::Found> replacement_;
    std::vector<Placed> placed_;
};

// Draws the glyphs into the columns; counts the lit dots that fall outside.
void draw(const std::vector<Placed>& placed, TextRenderer::Rendered& rendered)
{
    ColumnBlock& block = rendered.columns;
    for (const Placed& item : placed) {
        const Glyph& glyph = *item.glyph;
        for (int y = 0; y < glyph.height; ++y) {
            const int row = item.baseline - glyph.top + y;
            for (int x = 0; x < glyph.width; ++x) {
                if (!glyph.dot(x, y))
                    continue;
                const int column = item.origin + glyph.left + x;
                if (row < 0 || row >= DotGrid::Rows || column < 0 || column >= block.columns())
                    ++rendered.cutDots;
                else
                    block.setCell(column + 1, row + 1, true);
            }
        }
    }
}

bool allFontsFitALine(const FontChain& chain)
{
    for (int i = 0; i < int(chain.fonts().size()); ++i)
        if (chain.cellRows(i) > TextRenderer::LineRows)
            return false;
    return true;
}

} // namespace

namespace TextRenderer {

void check(std::string_view text, const Options& options)
{
    if (options.spacing < MinSpacing || options.spacing > MaxSpacing)
        throw ETextError::spacingOutOfRange(options.spacing);
    checkedLines(text);
}

Rendered render(std::string_view text, const std::vector<Font*>& fonts, const Options& options)
{
    check(text, options);
    const std::vector<std::u32string> lines = checkedLines(text);
    FontChain chain(fonts);
    const bool twoLines = lines.size() > 1;
    if (twoLines && !allFontsFitALine(chain))
        throw ETextError::lineBreakNeedsSmallFonts(firstBreak(text), LineRows);
    Rendered rendered;
    rendered.lines = int(lines.size());
    Layout layout(chain, options, rendered, twoLines);
    int columns = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        columns = std::max(columns, layout.line(lines[i], int(i), columns));
    rendered.columns = ColumnBlock(columns);
    draw(layout.placed(), rendered);
    return rendered;
}

Rendered render(std::string_view text, Font& font, int spacing)
{
    return render(text, std::vector<Font*>{&font}, Options{spacing, false});
}

int charactersThatFit(const std::vector<int>& characterEnds, int columns) noexcept
{
    return int(std::upper_bound(characterEnds.begin(), characterEnds.end(), columns) - characterEnds.begin());
}

} // namespace TextRenderer
