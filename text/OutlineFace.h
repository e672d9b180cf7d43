#pragma once

#include "text/Glyph.h"

#include <optional>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// One face of a TrueType or OpenType file, read by FreeType from bytes in
// memory at a pixel size, and its characters as one-bit glyphs: each one
// hinted and rendered in monochrome (FT_LOAD_RENDER | FT_LOAD_TARGET_MONO),
// or its embedded bitmap at that size where the font has one.
// The cell is the font's ascender and descender at that size in whole
// rows (FreeType rounds them outward), the descender shortened where the
// two pass the size, so that the cell is never taller than the size; the
// same for every text.
// Every fault, from the table directory to a glyph too large to be one,
// raises EFontError naming fileName and the table or the reason.
class OutlineFace {
public:
    // A glyph's bitmap and advance may take at most this many pixels each
    // way: eight times the largest size, room for the widest ligature.
    static constexpr int MaxGlyphPixels = 128;

    // bytes must outlive the face.
    OutlineFace(std::string_view bytes, long faceIndex, int pixelSize, std::string fileName);
    ~OutlineFace();
    OutlineFace(const OutlineFace&) = delete;
    OutlineFace& operator=(const OutlineFace&) = delete;

    int ascent() const noexcept { return ascent_; }
    int descent() const noexcept { return descent_; }
    // The code point's glyph; nothing when the character map lacks it.
    std::optional<Glyph> glyph(char32_t codePoint);

private:
    [[noreturn]] void fail(std::string_view reason) const;
    void open(std::string_view bytes, long faceIndex, int pixelSize);
    Glyph renderedGlyph(char32_t codePoint);

    std::string fileName_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int ascent_ = 0;
    int descent_ = 0;
};
