#pragma once

#include "text/BitmapCharset.h"
#include "text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A bitmap font read whole from a BDF or PCF file: its cell and its
// glyphs by code point.
class BitmapFont : public Font {
public:
    BitmapFont(int ascent, int descent, std::unordered_map<char32_t, Glyph> glyphs)
        : ascent_(ascent), descent_(descent), glyphs_(std::move(glyphs)) {}

    // The font of glyphs by their encodings in the charset: those the
    // charset has no character for are left out, and of two glyphs of a
    // character the first counts. Raises EFontError naming path for a cell
    // taller than a pattern or for no glyph.
    static std::unique_ptr<BitmapFont> fromEncoded(const std::string& path, int ascent, int descent,
                                                   const BitmapCharset& charset,
                                                   std::vector<std::pair<long, Glyph>> glyphs);

    int ascent() override { return ascent_; }
    int descent() override { return descent_; }
    std::optional<Glyph> glyph(char32_t codePoint) override;
    void load() override {}

private:
    int ascent_;
    int descent_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};
