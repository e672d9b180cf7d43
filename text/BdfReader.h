#pragma once

#include "text/BitmapFont.h"
#include "text/FontBytes.h"

#include <memory>
#include <string>
#include <string_view>

// Glyph Bitmap Distribution Format 2.1 files, as X11's bdftopcf and
// Unifont write them. The cell is FONT_ASCENT + FONT_DESCENT rows (the
// FONTBOUNDINGBOX when the properties lack them); each glyph's BBX w h
// xoff yoff puts its bitmap's top row h + yoff rows above the baseline
// and its left column xoff columns right of the pen, and DWIDTH moves the
// pen. Glyphs are found by CHARSET_REGISTRY and CHARSET_ENCODING
// (BitmapCharset; ISO10646-1 when the properties name none).
namespace BdfReader {

// Limits a bitmap font never needs to pass.
inline constexpr int MaxGlyphSide = 256;

// The font of a BDF file's bytes, which it keeps. Reading checks the
// header and where each glyph starts and ends; a glyph's own lines are
// read when it is first asked for. Both raise EFontError naming path and
// the first line that is wrong.
std::unique_ptr<BitmapFont> read(std::shared_ptr<const FontBytes> bytes, const std::string& path);
// The same with a copy of the bytes.
std::unique_ptr<BitmapFont> read(std::string_view bytes, const std::string& path);

} // namespace BdfReader
