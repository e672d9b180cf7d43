#pragma once

#include <string_view>

// The chunk layout of a PNG file, walked from header to header without
// reading any chunk's data. libpng takes a buffer of a chunk's declared
// length before it reads the chunk, so a damaged file of a few bytes whose
// text chunk claims 2 GiB would have it reserve that much; a file whose
// chunks do not fit within its own size is refused before it gets there.
namespace PngChunks {

// True when every chunk after the eight-byte signature, up to IEND or the
// end of the bytes, lies within them. A file cut short between two chunks
// passes: libpng reports that as a damaged file on its own.
bool fitWithin(std::string_view png) noexcept;

} // namespace PngChunks
