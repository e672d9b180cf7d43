/*
 * Turns a font's decoded lines into dots placed against the pen. glyph() goes through hexGlyph(),
 * which loads the font before looking into index_.
 */
#include "text/HexFont.h"

#include "text/CombiningOffsets.h"

HexFont::HexFont(std::unique_ptr<FontBytes> bytes, std::string path) : path_(std::move(path))
{
    index(std::move(bytes));
}

std::optional<Glyph> HexFont::glyph(char32_t codePoint)
{
    const auto hex = hexGlyph(codePoint);
    if (!hex)
        return std::nullopt;
    Glyph glyph;
    glyph.advance = hex->width;
    glyph.top = Ascent;
    glyph.width = hex->width;
    glyph.height = DotGrid::Rows;
    glyph.dots.resize(std::size_t(glyph.width * glyph.height));
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.dots[std::size_t(y * glyph.width + x)] = hex->dot(x + 1, y + 1) ? 1 : 0;
    // A combining mark shifts by its offset and leaves the pen where it is.
    if (const auto offset = CombiningOffsets::find(combiningOffsets_, codePoint)) {
        glyph.left = *offset;
        glyph.advance = 0;
    }
    return glyph;
}

std::optional<HexGlyph> HexFont::hexGlyph(char32_t codePoint)
{
    load();
    return index_.glyph(codePoint);
}

void HexFont::load()
{
    if (bytes_)
        return;
    index(std::make_unique<FontBytes>(path_, kinds_));
}

void HexFont::index(std::unique_ptr<FontBytes> bytes)
{
    index_ = HexIndex::build(*bytes, path_);
    combiningOffsets_ = CombiningOffsets::besideFont(path_);
    // Set last, since load() takes it as the sign of a loaded font: when a step above throws, it
    // keeps its null and the next request tries again.
    bytes_ = std::move(bytes);
}
