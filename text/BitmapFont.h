#pragma once

#include "text/BitmapCharset.h"
#include "text/Font.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// A bitmap font of a BDF or PCF file: its cell, its charset, and its
// glyphs by encoding, which the reader decodes as they are asked for. A
// glyph decoded, or found missing, is kept (up to KeptGlyphs, then the
// keeping starts over), so that a text drawn again, as the editor's
// preview is at each key, reads the file only for characters not drawn
// yet.
class BitmapFont : public Font {
public:
    static constexpr std::size_t KeptGlyphs = 4096;

    // The glyph at the encoding; nothing when the font has none there.
    using Glyphs = std::function<std::optional<Glyph>(long encoding)>;

    // Raises EFontError naming path for a cell taller than a pattern or a
    // font with no glyph (glyphCount).
    static std::unique_ptr<BitmapFont> make(const std::string& path, int ascent, int descent,
                                            const BitmapCharset& charset, std::size_t glyphCount, Glyphs glyphs);

    BitmapFont(int ascent, int descent, const BitmapCharset& charset, Glyphs glyphs)
        : ascent_(ascent), descent_(descent), charset_(charset), glyphs_(std::move(glyphs)) {}

    int ascent() override { return ascent_; }
    int descent() override { return descent_; }
    std::optional<Glyph> glyph(char32_t codePoint) override;
    void load() override {}

private:
    int ascent_;
    int descent_;
    BitmapCharset charset_;
    Glyphs glyphs_;
    std::unordered_map<char32_t, std::optional<Glyph>> kept_;
};
