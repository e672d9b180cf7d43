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
    const auto encoding = charset_.encoding(codePoint);
    if (!encoding)
        return std::nullopt;
    return glyphs_(*encoding);
}
