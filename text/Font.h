#pragma once

#include "text/Glyph.h"

#include <optional>

// A font as the renderer sees it, whatever its file format: a cell of
// ascent + descent rows around a baseline, and a glyph for each character
// it has. A font may load lazily; a load that fails raises to the caller
// of glyph() or load() (EInOutError, EFontError).
class Font {
public:
    virtual ~Font() = default;

    // Rows of the cell above the baseline (the baseline row included) and
    // below it.
    virtual int ascent() = 0;
    virtual int descent() = 0;
    // The glyph of the code point; nothing when the font lacks it.
    virtual std::optional<Glyph> glyph(char32_t codePoint) = 0;
    // Loads the font now, raising what a first glyph request would.
    virtual void load() = 0;
};
