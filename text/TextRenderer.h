#pragma once

#include "model/ColumnBlock.h"

#include <string_view>
#include <vector>

class Font;

// A text as columns of dots: each character's glyph in order, placed by
// its font against the pen and the baseline, spacing empty columns
// between characters. A font's cell of ascent + descent rows has its top
// row at (16 - cell) / 2 rounded down, and its baseline ascent rows below
// that. A text of two lines (fonts of at most 8 rows only) has its first
// line's cell at the top row and its second line's 8 rows below.
namespace TextRenderer {

inline constexpr int MinSpacing = 0;
inline constexpr int MaxSpacing = 16;
// The spacing of proportional text unless another is chosen.
inline constexpr int ProportionalSpacing = 1;
// Stands in for a character the fonts lack.
inline constexpr char32_t Replacement = 0xFFFD;
// The empty columns of a character when the fonts lack the replacement too.
inline constexpr int BlankWidth = 8;
inline constexpr int MaxLines = 2;
// The tallest cell that leaves room for a second line, and where that
// line's cell starts.
inline constexpr int LineRows = 8;

struct Options {
    int spacing = 0;
    // Each glyph with a lit dot takes the columns from its first lit one
    // to its last, instead of its own advance.
    bool proportional = false;
};

struct Rendered {
    ColumnBlock columns;
    // The characters no font has, each once, in the order they come.
    std::vector<char32_t> missing;
    // For each character, the columns that the text up to and including it
    // takes (without the spacing after it), over both lines.
    std::vector<int> characterEnds;
    // Characters that draw nothing (Default_Ignorable_Code_Point).
    int ignored = 0;
    // Lit dots of glyphs that fell outside the pattern's rows or columns.
    int cutDots = 0;
    int lines = 1;
};

// Renders UTF-8 text with the chain of fonts: each character with the
// first font that has it, one that none has with the first U+FFFD of the
// chain (BlankWidth empty columns without one) on one line and left out on
// two. A combining mark is drawn over the character before it and takes no
// columns. Raises ETextError for a spacing outside MinSpacing..MaxSpacing,
// invalid UTF-8 or a control character (below U+0020, U+007F..U+009F),
// before the fonts are read, and for a line break with a font taller than
// LineRows or more than MaxLines lines; the fonts raise EInOutError or
// EFontError.
Rendered render(std::string_view text, const std::vector<Font*>& fonts, const Options& options);
// Raises the ETextError that render() raises before reading a font.
void check(std::string_view text, const Options& options);
// The same with one font and fixed widths.
Rendered render(std::string_view text, Font& font, int spacing);

// How many leading characters fit in the given number of columns.
int charactersThatFit(const std::vector<int>& characterEnds, int columns) noexcept;

} // namespace TextRenderer
