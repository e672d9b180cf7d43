#pragma once

#include "text/Font.h"

#include <optional>
#include <unordered_map>
#include <vector>

// The fonts a text is drawn with, in the order given: each character comes
// from the first font that has it. Glyphs are asked of the fonts once per
// code point; the fonts must outlive the chain.
class FontChain {
public:
    struct Found {
        const Glyph* glyph = nullptr;
        int font = 0; // the index of the font that has it
    };

    explicit FontChain(std::vector<Font*> fonts) : fonts_(std::move(fonts)) {}

    const std::vector<Font*>& fonts() const noexcept { return fonts_; }
    // The glyph of the first font that has the code point; no glyph when
    // none has it.
    Found find(char32_t codePoint);
    // The cell's rows of the font at index: ascent and descent.
    int cellRows(int font) const;

private:
    std::vector<Font*> fonts_;
    std::unordered_map<char32_t, std::optional<std::pair<Glyph, int>>> found_;
};
