#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Truevision TGA as most tools write it: true colour (type 2) and
// greyscale (type 3), uncompressed or run-length encoded (types 10 and
// 11), with or without the 2.0 footer, rows stored from the bottom or the
// top. TGA has no signature at its start, so a file is taken for one by
// its footer or by a header that holds together. Pure C++: the bytes in,
// RGBA pixels out.
namespace TgaDecoder {

struct Header {
    int width = 0;
    int height = 0;
    bool encoded = false;  // run-length encoded
    bool grey = false;
    int bitsPerPixel = 0;
    bool alpha = false;    // the pixels carry an alpha channel or bit
    bool topDown = false;
    bool rightToLeft = false;
    std::size_t pixelsAt = 0;  // where the pixel data starts
};

// True for bytes that end in the TGA 2.0 footer or begin with the header
// of a picture this decoder reads.
bool recognises(std::string_view bytes) noexcept;

// The header; raises EPictureError (unreadable) for a type, depth or
// layout this decoder does not read.
Header header(std::string_view bytes);

// Whether the file can hold the pixels its header declares: every byte of
// them uncompressed; run-length encoded, at least one packet of 128 pixels
// for every 128 pixels. Checked before any pixel is decoded, so that a
// header of a few bytes cannot claim a picture of hundreds of megabytes.
bool fits(std::string_view bytes, const Header& header) noexcept;

// The pixels as R, G, B, A (not premultiplied), top row first. Raises
// EPictureError (unreadable) when the data ends before the last pixel.
std::vector<std::uint8_t> decode(std::string_view bytes, const Header& header);

} // namespace TgaDecoder
