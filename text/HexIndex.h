#pragma once

#include "text/FontBytes.h"
#include "text/HexGlyph.h"
#include "text/HexLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where each code point's line lies in the bytes of a .hex font. Building
// it checks every line's layout (HexLine::measure) but decodes no glyph;
// a glyph's digits are read when it is asked for.
// A font whose code points ascend line by line, as Unifont's do, keeps the
// line of every Stride-th code point only: a lookup finds the run of lines
// that holds its code point and walks it. The index of a font this size
// then fits in a few pages, and the pages of a fresh index are what a
// first lookup would pay most for. Any other font keeps every line; when a
// code point has several lines, the last one counts, so that glyphs
// appended to a font replace its own.
class HexIndex {
public:
    static constexpr std::uint32_t Stride = 32;

    HexIndex() = default;

    // Indexes the bytes, which must outlive the index. Raises EFontError
    // naming fileName and the first line without the layout, or saying
    // that there is no line at all.
    static HexIndex build(std::string_view bytes, std::string fileName);
    // The same for a font file's bytes, read in pieces (LineChunks); also
    // raises the file's EInOutError.
    static HexIndex build(const FontBytes& bytes, std::string fileName);

    std::uint32_t lineCount() const noexcept { return lineCount_; }

    // The code point's glyph, nothing when the font has no line for it.
    // Raises EFontError naming the line when its digits are not all hex
    // digits.
    std::optional<HexGlyph> glyph(char32_t codePoint) const;

private:
    struct Entry {
        char32_t codePoint;
        std::uint32_t lineNumber;
        std::size_t start;
    };

    static HexIndex build(std::string_view bytes, const FontBytes* file, std::string fileName);
    // Every stride-th line from the first, of the file's pieces or else of
    // bytes_ in one piece. A stride above 1 needs code points that ascend:
    // false at the first line that does not.
    bool indexLines(std::uint32_t stride, const FontBytes* file);
    // The lines of one piece, which starts at offset in bytes_.
    bool indexPiece(std::string_view piece, std::size_t offset, std::uint32_t stride, char32_t& previous);
    void keepLastOfEachCodePoint();
    HexGlyph decode(std::string_view line, const HexLine::Layout& layout,
                    std::uint32_t lineNumber) const;

    std::string_view bytes_;
    std::string fileName_;
    std::vector<Entry> entries_;
    std::uint32_t stride_ = Stride;
    std::uint32_t lineCount_ = 0;
    std::uint32_t untilKept_ = 0; // lines before the next one kept
};
