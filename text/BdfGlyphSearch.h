#pragma once

#include <cstddef>
#include <optional>

// What a lookup looks for as it walks the glyphs from one that a BDF
// index keeps (BdfGlyphWalk): the glyph at the encoding. The encodings
// ascend, so the walk stops at the first glyph at or past it.
struct BdfGlyphSearch {
    explicit BdfGlyphSearch(long wanted) noexcept : encoding(wanted) {}

    long encoding;
    std::optional<std::size_t> found;
    bool passed = false;

    // The walk's next glyph; false once the search is over.
    bool add(std::size_t start, long glyphEncoding) noexcept
    {
        if (glyphEncoding < 0)
            return true;
        if (glyphEncoding == encoding)
            found = start;
        passed = glyphEncoding >= encoding;
        return !passed;
    }
};
