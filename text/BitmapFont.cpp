#include "text/BitmapFont.h"

#include "model/DotGrid.h"
#include "text/FontError.h"

std::unique_ptr<BitmapFont> BitmapFont::fromEncoded(const std::string& path, int ascent, int descent,
                                                    const BitmapCharset& charset,
                                                    std::vector<std::pair<long, Glyph>> glyphs)
{
    if (ascent + descent > DotGrid::Rows)
        throw EFontError::cellTooTall(path, ascent + descent);
    std::unordered_map<char32_t, Glyph> byCodePoint;
    byCodePoint.reserve(glyphs.size());
    for (auto& [encoding, glyph] : glyphs)
        if (const auto codePoint = charset.codePoint(encoding))
            byCodePoint.try_emplace(*codePoint, std::move(glyph));
    if (byCodePoint.empty())
        throw EFontError::empty(path);
    return std::make_unique<BitmapFont>(ascent, descent, std::move(byCodePoint));
}

std::optional<Glyph> BitmapFont::glyph(char32_t codePoint)
{
    const auto it = glyphs_.find(codePoint);
    if (it == glyphs_.end())
        return std::nullopt;
    return it->second;
}
