#pragma once

#include "text/BitmapCharset.h"
#include "text/Font.h"

#include <functional>
#include <memory>
#include <string>

// A bitmap font of a BDF or PCF file: its cell, its charset, and its
// glyphs by encoding, which the reader decodes as they are asked for.
class BitmapFont : public Font {
public:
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
};
