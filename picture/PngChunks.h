#pragma once

#include <array>
#include <cstdint>
#include <functional>

// The chunk layout of a PNG file, walked from header to header without
// reading any chunk's data. libpng takes a buffer of a chunk's declared
// length before it reads the chunk, so a damaged file of a few bytes whose
// text chunk claims 2 GiB would have it reserve that much; a file whose
// chunks do not fit within its own size is refused before it gets there.
namespace PngChunks {

// Reads the eight bytes of a chunk's length and type found at an offset;
// false when fewer than eight bytes are there.
using HeaderReader = std::function<bool(std::uint64_t offset, std::array<unsigned char, 8>& header)>;

// True when every chunk after the eight-byte signature, up to IEND or the
// end of the data, lies within `size` bytes. A file cut short between two
// chunks passes: libpng reports that as a damaged file on its own.
bool fitWithin(std::uint64_t size, const HeaderReader& readHeader);

} // namespace PngChunks
