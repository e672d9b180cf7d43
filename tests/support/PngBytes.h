/*
 * Builds PNG files in memory and takes them apart again, with zlib doing the compression and the
 * CRCs. The writers frame their data through putChunk in the order IHDR, IDAT, IEND. read walks
 * the chunks, checks each CRC, joins the IDAT data, inflates it and undoes the row filters from
 * the top row down. The functions share no state; what one hands to another is a byte string.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// PNG files made and read with zlib alone, so that tests of the picture
// code have a second, independent codec to check it against. 8-bit
// samples (and large 16-bit pictures of one colour), no interlacing.
namespace PngBytes {

// Most significant byte first, as PNG stores its integers: 300 is appended as 00 00 01 2C.
inline void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

// Goes through at(), so a number cut off by the end of bytes throws std::out_of_range.
inline std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

inline void putChunk(std::string& out, std::string_view type, std::string_view data)
{
    // The length counts the data alone, while the CRC covers type and data, which is why those two
    // are joined in body.
    putBigEndian(out, std::uint32_t(data.size()));
    std::string body(type);
    body += data;
    out += body;
    putBigEndian(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                          uInt(body.size()))));
}

inline std::string compressed(std::string_view raw)
{
    // compressBound gives the worst case; compress then puts the real length into size, and out is
    // cut to it.
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.resize(size);
    return out;
}

inline std::string header(std::uint32_t width, std::uint32_t height, int colourType)
{
    std::string ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    ihdr += char(8);          // bit depth
    ihdr += char(colourType); // 0 grey, 2 RGB, 6 RGBA
    // Compression method, filter method and interlace, each 0.
    ihdr += std::string(3, '\0');
    return ihdr;
}

// A PNG of the given header whose rows are `pixels` (samples per row as
// the colour type says), each row with filter 0.
inline std::string make(std::uint32_t width, std::uint32_t height, int colourType,
                        std::string_view pixels)
{
    // The row length comes from the pixels, so height must not be 0: 24 bytes at height 2 make
    // rows of 12, four RGB pixels each.
    const std::size_t rowBytes = pixels.size() / height;
    std::string raw;
    for (std::size_t y = 0; y < height; ++y) {
        raw += '\0';
        raw += pixels.substr(y * rowBytes, rowBytes);
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header(width, height, colourType));
    putChunk(png, "IDAT", compressed(raw));
    putChunk(png, "IEND", "");
    return png;
}

// Only a signature and a header: what a reader sees of a picture before
// it decodes any pixel.
inline std::string headerOnly(std::uint32_t width, std::uint32_t height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header(width, height, 6));
    // The same 64 zero bytes whatever size the header declares, so a huge picture costs almost
    // nothing to build.
    putChunk(png, "IDAT", compressed(std::string(64, '\0')));
    putChunk(png, "IEND", "");
    return png;
}

struct Decoded {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::vector<std::string> palette; // PLTE entries, 3 bytes each
    std::vector<std::string> rows;    // unfiltered samples
};

// Picks whichever of left a, above b and upper left c is nearest to a + b - c, ties going to a,
// then b. For 10, 20, 12 the target is 18, the distances are 8, 2, 6, and b wins.
inline int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Reads a non-interlaced 8-bit PNG: its header, palette and rows with the
// filters undone.
inline Decoded read(std::string_view png)
{
    if (png.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8))
        throw std::runtime_error("no PNG signature");
    Decoded result;
    std::string idat;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        const std::string_view type = png.substr(at + 4, 4);
        const std::string_view data = png.substr(at + 8, length);
        // Must come before crc32: a length running past the end of png throws here, before crc32
        // would read that many bytes.
        const std::uint32_t crc = bigEndian(png, at + 8 + length);
        if (crc != crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), uInt(length + 4)))
            throw std::runtime_error("bad CRC");
        if (type == "IHDR") {
            result.width = bigEndian(data, 0);
            result.height = bigEndian(data, 4);
            result.bitDepth = std::uint8_t(data[8]);
            result.colourType = std::uint8_t(data[9]);
            if (data[12] != 0)
                throw std::runtime_error("interlaced");
        } else if (type == "PLTE") {
            for (std::size_t i = 0; i + 3 <= data.size(); i += 3)
                result.palette.emplace_back(data.substr(i, 3));
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they can only be inflated once
            // joined.
            idat += data;
        }
        at += 12 + length;
    }
    const int channels = result.colourType == 2 ? 3 : result.colourType == 6 ? 4 : result.colourType == 4 ? 2 : 1;
    const std::size_t rowBytes = std::size_t(result.width) * std::size_t(channels);
    // Each row has a filter byte in front: 2 x 2 RGB needs (6 + 1) * 2 = 14 bytes. Data that
    // inflates to more or less than this is refused below.
    std::string raw((rowBytes + 1) * result.height, '\0');
    uLongf size = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size())) != Z_OK ||
        size != raw.size())
        throw std::runtime_error("bad image data");
    // The first row has no row above it; the filters take that as zeros.
    std::string previous(rowBytes, '\0');
    for (std::uint32_t y = 0; y < result.height; ++y) {
        const int filter = std::uint8_t(raw[y * (rowBytes + 1)]);
        std::string row = raw.substr(y * (rowBytes + 1) + 1, rowBytes);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // row is undone in place from the left, so the byte one pixel back already holds its
            // final value. Left of the first pixel a and c are 0.
            const int a = i >= std::size_t(channels) ? std::uint8_t(row[i - channels]) : 0;
            const int b = std::uint8_t(previous[i]);
            const int c = i >= std::size_t(channels) ? std::uint8_t(previous[i - channels]) : 0;
            const int predictor = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b
                                : filter == 3 ? (a + b) / 2 : paeth(a, b, c);
            // Sums wrap at 256: 200 + 100 gives 44.
            row[i] = char((std::uint8_t(row[i]) + predictor) & 0xFF);
        }
        result.rows.push_back(row);
        previous = row;
    }
    return result;
}

// A 16-bit RGB PNG of one colour, width x height, compressed row by row so
// that a test of a large picture never holds its raw pixels.
inline std::string sixteenBitRgb(std::uint32_t width, std::uint32_t height, std::uint16_t r, std::uint16_t g,
                                 std::uint16_t b)
{
    std::string row(1 + std::size_t(width) * 6, '\0');  // filter byte 0: none
    for (std::size_t x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            const std::uint16_t level = c == 0 ? r : c == 1 ? g : b;
            // High byte first: the green of pixel 1 goes to bytes 9 and 10, after the filter byte,
            // pixel 0 and red.
            row[1 + x * 6 + std::size_t(c) * 2] = char(level >> 8);
            row[2 + x * 6 + std::size_t(c) * 2] = char(level & 0xFF);
        }
    z_stream stream{};
    deflateInit(&stream, 1);
    std::string data;
    std::string chunk(1 << 16, '\0');
    // Feeds the same row height times, then makes one more pass without input, whose Z_FINISH
    // writes out what deflate still holds and ends the stream.
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(last ? nullptr : row.data());
        stream.avail_in = last ? 0 : uInt(row.size());
        // A full chunk may mean more output is waiting, so deflate is called again until it leaves
        // room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(chunk.data(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    // The explicit 5 keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x10\x02\x00\x00\x00", 5);  // 16-bit RGB
    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", data);
    putChunk(png, "IEND", "");
    return png;
}

} // namespace PngBytes
