#pragma once

#include "output/FileSource.h"
#include "text/Font.h"
#include "text/OutlineFont.h"

#include <memory>
#include <string>
#include <string_view>

// Font files of every format the program reads, told apart by their bytes
// rather than by their names.
namespace FontFiles {

enum class Format { Hex, Bdf, Pcf, Outline };

// gzip's magic number: X11 ships its PCF fonts compressed.
bool isGzip(std::string_view bytes) noexcept;
// The format of a font's bytes, after unpacking gzip. What is no BDF, PCF,
// TrueType or OpenType file is taken for a .hex font, whose reader names
// the first line that is not one.
Format sniff(std::string_view bytes) noexcept;

// The font of the file at path (of the kinds given, FileSource), or of an
// outline font's family name, read when it is first asked for a glyph or
// its cell; an outline font at outlineSize pixels.
std::unique_ptr<Font> open(const std::string& path, FileSource::Kinds kinds = FileSource::Kinds::Any,
                           int outlineSize = OutlineFont::DefaultSize);

} // namespace FontFiles
