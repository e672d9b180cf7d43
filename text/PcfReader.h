#pragma once

#include "text/BitmapFont.h"
#include "text/FontBytes.h"

#include <memory>
#include <string>
#include <string_view>

// X11's Portable Compiled Format, unpacked (gzip is FileFont's): the
// tables of properties, metrics, bitmaps and encodings, in either byte
// and bit order and any padding. The glyphs are those a BDF file of the
// same font gives (BdfReader): bitmap rows from the metrics' ascent down,
// columns from the left bearing, the character width as the advance.
namespace PcfReader {

// The font of a PCF file's bytes, which it keeps: its glyphs are decoded
// from the file's tables when first asked for. Every table is checked
// here all the same. Raises EFontError naming path and the table that is
// wrong.
std::unique_ptr<BitmapFont> read(std::shared_ptr<const FontBytes> bytes, const std::string& path);
// The same with a copy of the bytes.
std::unique_ptr<BitmapFont> read(std::string_view bytes, const std::string& path);

} // namespace PcfReader
