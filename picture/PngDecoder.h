#pragma once

#include "picture/DecodedPicture.h"

#include <string_view>

// PNG through libpng, a row at a time into GreySink: no picture-sized
// buffer at any depth: 16-bit samples rounded to the nearest 8-bit level
// (round(v / 257)), palettes, low-bit greys and tRNS become RGBA, all as
// Qt's reader gives them. libpng's complaints come to callbacks of our own
// and are never printed: a damaged file (a bad CRC in a critical chunk,
// data cut short, no IEND, a palette index past the palette's end) is
// refused.
namespace PngDecoder {

// True for bytes that begin with the PNG signature.
bool recognises(std::string_view bytes) noexcept;

// The picture; raises EPictureError: TooLarge when the header declares
// more than PictureLimits allow (before any pixel is decoded), Unreadable
// for a file whose chunks pass its end (before libpng reserves what they
// claim) or that libpng refuses.
DecodedPicture decode(std::string_view bytes);

} // namespace PngDecoder
