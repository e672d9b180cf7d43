/*
 * Checks a font's measurements before building it, then answers glyph requests from a map, going
 * through the charset and the reader's function on a miss.
 */
#include "text/BitmapFont.h"

#include "model/DotGrid.h"
#include "text/FontError.h"

std::unique_ptr<BitmapFont> BitmapFont::make(const std::string& path, int ascent, int descent,
                                             const BitmapCharset& charset, std::size_t glyphCount, Glyphs glyphs)
{
    if (ascent + descent > DotGrid::Rows)
        throw EFontError::cellTooTall(path, ascent + descent);
    if (glyphCount == 0)
        throw EFontError::empty(path);
    return std::make_unique<BitmapFont>(ascent, descent, charset, std::move(glyphs));
}

std::optional<Glyph> BitmapFont::glyph(char32_t codePoint)
{
    if (const auto kept = kept_.find(codePoint); kept != kept_.end())
        return kept->second;
    const auto encoding = charset_.encoding(codePoint);
    std::optional<Glyph> glyph = encoding ? glyphs_(*encoding) : std::nullopt;
    // Clearing before the insertion keeps the map at KeptGlyphs entries or fewer. If glyphs_
    // throws, nothing is kept and the next request tries again.
    if (kept_.size() == KeptGlyphs)
        kept_.clear();
    kept_.emplace(codePoint, glyph);
    return glyph;
}
