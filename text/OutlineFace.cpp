/*
 * Opens one face of a font in memory with FreeType and turns its characters into glyphs of single
 * dots. The constructor runs open(), which checks the table directory, picks the Unicode character
 * map, sets the size and derives the cell's ascent and descent. After that, glyph() looks a code
 * point up and renderedGlyph() loads, measures, renders and copies it. Glyphs pass through the
 * face's one slot, which the next load overwrites, so the dots are copied out before returning.
 */
#include "text/OutlineFace.h"

#include "text/CodePointText.h"
#include "text/FontError.h"
#include "text/SfntDirectory.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>

namespace {

// FreeType's own words for its error codes: its library carries no
// strings in Debian's build.
std::string freeTypeReason(FT_Error error)
{
#undef FTERRORS_H_
// FreeType's error header expands these macros for each entry, so including it below fills the
// table; the null text that ends the list is skipped by the loop.
#define FT_ERRORDEF(code, value, text) {value, text},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST {0, nullptr}};
    static const struct {
        int code;
        const char* text;
    } reasons[] =
#include FT_ERRORS_H
        for (const auto& reason : reasons)
            if (reason.text && reason.code == error)
                return std::string("FreeType: ") + reason.text;
    return "FreeType のエラー " + std::to_string(error);
}

// Rows from FreeType's 26.6 fixed point, rounded away from the baseline.
int wholeRows(FT_Pos position)
{
    // Works on the magnitude, so a descender below the baseline gives a positive count: 64 units
    // make 1 row, 65 make 2.
    return int((std::labs(position) + 63) / 64);
}

bool tooLarge(FT_Pos pixels26Dot6)
{
    // Exactly 128 pixels, 8192 units, still passes.
    return pixels26Dot6 > FT_Pos(OutlineFace::MaxGlyphPixels) * 64;
}

} // namespace

OutlineFace::OutlineFace(std::string_view bytes, long faceIndex, int pixelSize, std::string fileName)
    : fileName_(std::move(fileName))
{
    try {
        open(bytes, faceIndex, pixelSize);
    } catch (...) {
        // The destructor does not run when a constructor throws, so what open() had made is
        // released here.
        if (face_)
            FT_Done_Face(face_);
        if (library_)
            FT_Done_FreeType(library_);
        throw;
    }
}

OutlineFace::~OutlineFace()
{
    // The face goes first: FT_Done_FreeType also destroys the library's faces, and the pointer
    // would then dangle.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void OutlineFace::fail(std::string_view reason) const
{
    throw EFontError::badOutlineFont(fileName_, reason);
}

void OutlineFace::open(std::string_view bytes, long faceIndex, int pixelSize)
{
    if (auto fault = SfntDirectory::fault(bytes, faceIndex))
        fail(*fault);
    if (FT_Error error = FT_Init_FreeType(&library_))
        fail(freeTypeReason(error));
    if (FT_Error error = FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                            FT_Long(bytes.size()), faceIndex, &face_))
        fail(freeTypeReason(error));
    if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0)
        fail("Unicode の文字表 (cmap) がありません");
    // A width of 0 makes FreeType use the height for both.
    if (FT_Error error = FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)))
        fail(std::to_string(pixelSize) + " ピクセルの大きさにできません (" + freeTypeReason(error) + ")");
    const FT_Size_Metrics& metrics = face_->size->metrics;
    if (tooLarge(std::labs(metrics.ascender)) || tooLarge(std::labs(metrics.descender)))
        fail("行の高さ (hhea、OS/2) が大きすぎます");
    // A cell no taller than the size: centred, it leaves room for the
    // size's rows, and sizes up to half the strip stack in two lines.
    ascent_ = std::min(metrics.ascender > 0 ? wholeRows(metrics.ascender) : 0, pixelSize);
    // The ascent takes its rows first. At size 16, an ascender of 960 units gives 15 rows, and a
    // descender of -256 units, 4 rows, is cut to the 1 left.
    descent_ = std::min(metrics.descender < 0 ? wholeRows(metrics.descender) : 0, pixelSize - ascent_);
}

std::optional<Glyph> OutlineFace::glyph(char32_t codePoint)
{
    // Index 0 is the font's missing-glyph shape, reported as absent rather than drawn.
    if (FT_Get_Char_Index(face_, FT_ULong(codePoint)) == 0)
        return std::nullopt;
    return renderedGlyph(codePoint);
}

Glyph OutlineFace::renderedGlyph(char32_t codePoint)
{
    // Loaded without rendering first, so that an outline reaching far out
    // is refused before FreeType allocates its bitmap; rendering then is
    // what FT_LOAD_RENDER does.
    if (FT_Error error = FT_Load_Char(face_, FT_ULong(codePoint), FT_LOAD_TARGET_MONO))
        fail(CodePointText::number(codePoint) + " の字形 (glyf、CFF): " + freeTypeReason(error));
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        // The control box encloses all the outline's points, so it is never smaller than the shape
        // itself.
        FT_Outline_Get_CBox(&slot->outline, &box);
        if (tooLarge(box.xMax - box.xMin) || tooLarge(box.yMax - box.yMin))
            fail(CodePointText::number(codePoint) + " の字形 (glyf、CFF) が大きすぎます");
    }
    if (FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_MONO))
        fail(CodePointText::number(codePoint) + " の字形: " + freeTypeReason(error));
    const FT_Bitmap& bitmap = slot->bitmap;
    // FT_Render_Glyph leaves an embedded bitmap as it is, so other pixel formats can arrive here
    // and would be misread as bits below.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        fail(CodePointText::number(codePoint) + " の字形が白黒のビットマップになりません (色の字形など)");
    // Covers embedded bitmaps too, which skip the outline check, and bounds the size of dots
    // before it is allocated.
    if (int(bitmap.width) > MaxGlyphPixels || int(bitmap.rows) > MaxGlyphPixels || slot->advance.x < 0 ||
        tooLarge(slot->advance.x) || std::abs(slot->bitmap_left) > MaxGlyphPixels ||
        std::abs(slot->bitmap_top) > MaxGlyphPixels)
        fail(CodePointText::number(codePoint) + " の字形 (glyf、hmtx、EBDT) が大きすぎるか遠すぎます");
    Glyph glyph;
    glyph.advance = int(slot->advance.x >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.dots.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    const int pitch = bitmap.pitch;
    for (int y = 0; y < glyph.height; ++y) {
        // A negative pitch lists the rows from the bottom up.
        const unsigned char* row = bitmap.buffer + (pitch >= 0 ? y : glyph.height - 1 - y) * std::abs(pitch);
        // The leftmost pixel is a byte's highest bit: x = 10 is read from row[1], shifted right by
        // 5.
        for (int x = 0; x < glyph.width; ++x)
            glyph.dots[std::size_t(y * glyph.width + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return glyph;
}
