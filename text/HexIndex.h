#pragma once

#include "text/HexGlyph.h"

#include <optional>
#include <string_view>
#include <vector>

// Where each code point's glyph lies in the bytes of a .hex font. Building
// it checks every line's form but decodes no glyph; a glyph is decoded
// when it is asked for. Lines end in LF, optionally CR LF; the last one may
// lack its ending. When a code point has several lines, the last one
// counts, so that glyphs appended to a font replace its own.
class HexIndex {
public:
    HexIndex() = default;

    // Indexes the bytes, which must outlive the index. Raises EFontError
    // naming fileName and the first line without the form.
    static HexIndex build(std::string_view bytes, std::string_view fileName);

    std::size_t size() const noexcept { return entries_.size(); }
    std::optional<HexGlyph> glyph(char32_t codePoint) const noexcept;

private:
    struct Entry {
        char32_t codePoint;
        bool wide;
        std::size_t offset; // of the digits in the bytes
    };

    std::string_view bytes_;
    std::vector<Entry> entries_;
};
