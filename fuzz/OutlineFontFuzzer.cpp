// Feeds arbitrary bytes to the outline font reader as a TrueType or
// OpenType file: the first byte picks the pixel size, the rest is the file.
// Every input either is refused with EFontError or gives a cell and glyphs
// within the reader's bounds, whose dots match their size.
#include "text/FontError.h"
#include "text/OutlineFace.h"
#include "text/OutlineFont.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool withinBounds(int value)
{
    return value >= -OutlineFace::MaxGlyphPixels && value <= OutlineFace::MaxGlyphPixels;
}

// A letter, a space, a descender, kana, a kanji, the replacement, one past
// the Basic Multilingual Plane.
constexpr char32_t Probes[] = {U'A', U' ', U'g', U'あ', U'字', 0xFFFD, 0x1F600};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int pixelSize = OutlineFont::MinSize + data[0] % (OutlineFont::MaxSize - OutlineFont::MinSize + 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        OutlineFace face(bytes, 0, pixelSize, "fuzz.ttf");
        check(face.ascent() >= 0 && face.descent() >= 0);
        check(withinBounds(face.ascent()) && withinBounds(face.descent()));
        for (const char32_t codePoint : Probes) {
            const auto glyph = face.glyph(codePoint);
            if (!glyph)
                continue;
            check(glyph->width >= 0 && glyph->height >= 0);
            check(glyph->width <= OutlineFace::MaxGlyphPixels && glyph->height <= OutlineFace::MaxGlyphPixels);
            check(glyph->advance >= 0 && withinBounds(glyph->advance));
            check(withinBounds(glyph->left) && withinBounds(glyph->top));
            check(glyph->dots.size() == std::size_t(glyph->width) * std::size_t(glyph->height));
        }
    } catch (const EFontError&) {
    }
    return 0;
}
