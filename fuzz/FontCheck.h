#pragma once

#include "text/Font.h"
#include "text/TextRenderer.h"

#include <cstdlib>

// What must hold for every font a reader gives: a cell within a pattern's
// rows, and a text drawn with it, in both widths and on two lines when it
// is small, within a pattern's columns.
namespace FontCheck {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline void checkFont(Font& font)
{
    check(font.ascent() + font.descent() <= 16 && font.ascent() + font.descent() >= 0);
    const char* text = font.ascent() + font.descent() <= TextRenderer::LineRows ? "A gj\n\xE3\x81\x82\xCC\x81i"
                                                                               : "A gj\xE3\x81\x82\xCC\x81i";
    for (const bool proportional : {false, true}) {
        const auto rendered = TextRenderer::render(text, {&font}, {1, proportional});
        check(rendered.columns.columns() >= 0 && rendered.columns.columns() <= 7 * (256 + 16));
        check(rendered.cutDots >= 0);
    }
}

} // namespace FontCheck
