#pragma once

#include "model/ColumnBlock.h"

#include <string_view>
#include <vector>

class HexFont;

// A text as columns of dots: each character's glyph in order, glyph row k
// on row k, spacing empty columns between characters.
namespace TextRenderer {

inline constexpr int MinSpacing = 0;
inline constexpr int MaxSpacing = 16;
// Stands in for a character the font lacks.
inline constexpr char32_t Replacement = 0xFFFD;
// The empty columns of a character when the font lacks the replacement too.
inline constexpr int BlankWidth = 8;

struct Rendered {
    ColumnBlock columns;
    // The characters the font lacks, each once, in the order they come.
    std::vector<char32_t> missing;
    // For each character, the columns that the text up to and including it
    // takes (without the spacing after it).
    std::vector<int> characterEnds;
};

// Renders UTF-8 text. Raises ETextError for a spacing outside
// MinSpacing..MaxSpacing, invalid UTF-8 or a control character (below
// U+0020, U+007F..U+009F), before the font is read; the font's load
// raises EInOutError or EFontError.
Rendered render(std::string_view text, HexFont& font, int spacing);

// How many leading characters fit in the given number of columns.
int charactersThatFit(const std::vector<int>& characterEnds, int columns) noexcept;

} // namespace TextRenderer
