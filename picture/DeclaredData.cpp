#include "picture/DeclaredData.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace DeclaredData {

namespace {

// Sides beyond these are left to the size limits, which refuse them; below
// them no product of sizes overflows.
constexpr std::uint64_t MaxSide = 1 << 16;
constexpr std::size_t MaxDigits = 6;
constexpr std::uint32_t MaxBits = 64;

std::uint8_t byteAt(std::string_view bytes, std::size_t at) noexcept
{
    return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) noexcept
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | byteAt(bytes, at + std::size_t(i));
    return value;
}

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at) noexcept
{
    return std::uint32_t(byteAt(bytes, at)) << 8 | byteAt(bytes, at + 1);
}

std::uint64_t magnitude(std::uint32_t value) noexcept
{
    return std::uint64_t(std::llabs(static_cast<std::int32_t>(value)));
}

// PNM: skips blanks and comments, then reads a decimal number; none when
// there is none or it has more digits than any readable size (the size
// limits refuse such a picture).
std::optional<std::uint64_t> pnmNumber(std::string_view pnm, std::size_t& at) noexcept
{
    while (at < pnm.size()) {
        if (pnm[at] == '#') {
            while (at < pnm.size() && pnm[at] != '\n' && pnm[at] != '\r')
                ++at;
        } else if (std::isspace(static_cast<unsigned char>(pnm[at]))) {
            ++at;
        } else {
            break;
        }
    }
    std::uint64_t value = 0;
    const std::size_t start = at;
    for (; at < pnm.size() && std::isdigit(static_cast<unsigned char>(pnm[at])); ++at)
        value = value * 10 + std::uint64_t(pnm[at] - '0');
    if (at == start || at - start > MaxDigits)
        return std::nullopt;
    return value;
}

// Walks the coded data after a JPEG scan header to the next marker; the
// count of coded bytes is added up.
std::size_t skipCodedData(std::string_view jpeg, std::size_t at, std::uint64_t& coded) noexcept
{
    for (; at + 1 < jpeg.size(); ++at) {
        if (byteAt(jpeg, at) != 0xFF) {
            ++coded;
            continue;
        }
        const std::uint8_t next = byteAt(jpeg, at + 1);
        // A stuffed zero or a restart marker belongs to the coded data.
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
            ++coded;
            ++at;
            continue;
        }
        if (next != 0xFF)
            return at;
    }
    return jpeg.size();
}

bool isFrameMarker(std::uint8_t marker) noexcept
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isArithmetic(std::uint8_t marker) noexcept
{
    return marker >= 0xC9;
}

// Moves past a GIF's sub-blocks to their terminator, adding up their data
// bytes; false when the file ends first.
bool skipSubBlocks(std::string_view gif, std::size_t& at, std::uint64_t& data) noexcept
{
    while (at < gif.size()) {
        const std::size_t length = byteAt(gif, at++);
        if (length == 0)
            return true;
        if (gif.size() - at < length)
            return false;
        at += length;
        data += length;
    }
    return false;
}

// Where a run-length encoded BMP's stream has put its pen: x across the
// row, y rows from the first one stored.
struct Pen {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
};

// The bytes that `pixels` pixels take in an absolute run, padded to two.
std::size_t absoluteBytes(std::uint64_t pixels, bool fourBit) noexcept
{
    const std::uint64_t bytes = fourBit ? (pixels + 1) / 2 : pixels;
    return std::size_t(bytes + (bytes & 1));
}

// Walks a BMP's RLE8 or RLE4 stream: each pair is a run (count, value) or,
// after a zero, an escape: 0 ends the row, 1 the picture, 2 moves the pen
// by the next two bytes, more is an absolute run of that many pixels.
// True when the stream reaches its end-of-bitmap marker without a run
// leaving the declared height or the row as stored, padded to four bytes
// (ImageMagick's runs cover the padding); Qt's reader takes a stream that
// ends early for a whole picture and fills the rest itself.
bool rleComplete(std::string_view stream, std::uint64_t declaredWidth, std::uint64_t height, bool fourBit) noexcept
{
    enum : std::uint8_t { EndOfRow = 0, EndOfBitmap = 1, Delta = 2 };
    const std::uint64_t width = fourBit ? (declaredWidth + 7) / 8 * 8 : (declaredWidth + 3) / 4 * 4;
    Pen pen;
    for (std::size_t at = 0; stream.size() - at >= 2;) {
        const std::uint8_t count = byteAt(stream, at);
        const std::uint8_t code = byteAt(stream, at + 1);
        at += 2;
        std::uint64_t pixels = count;
        if (count == 0 && code == EndOfBitmap)
            return true;
        if (count == 0 && code == EndOfRow) {
            pen = Pen{0, pen.y + 1};
            if (pen.y > height)
                return false;
            continue;
        }
        if (count == 0 && code == Delta) {
            if (stream.size() - at < 2)
                return false;
            pen = Pen{pen.x + byteAt(stream, at), pen.y + byteAt(stream, at + 1)};
            at += 2;
            if (pen.x > width || pen.y > height)
                return false;
            continue;
        }
        if (count == 0) {
            pixels = code;
            const std::size_t bytes = absoluteBytes(pixels, fourBit);
            if (stream.size() - at < bytes)
                return false;
            at += bytes;
        }
        pen.x += pixels;
        if (pen.y >= height || pen.x > width)
            return false;
    }
    return false;
}

std::size_t colourTableBytes(std::uint8_t flags) noexcept
{
    return (flags & 0x80) != 0 ? 3u * (2u << (flags & 7)) : 0;
}

} // namespace

bool bmpFits(std::string_view bmp) noexcept
{
    constexpr std::size_t FileHeader = 14;
    if (bmp.size() < FileHeader + 12)
        return false;
    const std::uint64_t pixelsAt = littleEndian(bmp, 10, 4);
    const std::uint32_t infoSize = littleEndian(bmp, 14, 4);
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = littleEndian(bmp, 18, 2);
        height = littleEndian(bmp, 20, 2);
        bits = littleEndian(bmp, 24, 2);
    } else {
        if (bmp.size() < FileHeader + 20)
            return false;
        width = magnitude(littleEndian(bmp, 18, 4));
        height = magnitude(littleEndian(bmp, 22, 4));
        bits = littleEndian(bmp, 28, 2);
        compression = littleEndian(bmp, 30, 4);
    }
    if (width > MaxSide || height > MaxSide || bits > MaxBits)
        return true;
    if (pixelsAt > bmp.size())
        return false;
    const std::uint64_t room = bmp.size() - pixelsAt;
    enum : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields)
        return (width * bits + 31) / 32 * 4 * height <= room;
    if (compression == Rle8 || compression == Rle4)
        return rleComplete(bmp.substr(pixelsAt), width, height, compression == Rle4);
    return true;
}

bool pnmFits(std::string_view pnm) noexcept
{
    if (pnm.size() < 2 || pnm[0] != 'P' || pnm[1] < '1' || pnm[1] > '6')
        return true;
    const int kind = pnm[1] - '0';
    const bool bitmap = kind == 1 || kind == 4;
    const std::uint64_t channels = kind == 3 || kind == 6 ? 3 : 1;
    std::size_t at = 2;
    const auto width = pnmNumber(pnm, at);
    const auto height = pnmNumber(pnm, at);
    const auto maximum = bitmap ? std::optional<std::uint64_t>(1) : pnmNumber(pnm, at);
    // A header Qt's reader cannot read either is left to it to refuse.
    if (!width || !height || !maximum)
        return true;
    // One blank at least separates the header from the samples.
    ++at;
    if (at > pnm.size())
        return false;
    const std::uint64_t samples = *width * *height * channels;
    if (kind <= 3)
        return (kind == 1 ? samples : samples * 2 - 1) <= pnm.size() - at;
    const std::uint64_t rowBytes = kind == 4 ? (*width + 7) / 8 : *width * channels * (*maximum > 255 ? 2 : 1);
    return rowBytes * *height <= pnm.size() - at;
}

bool jpegComplete(std::string_view jpeg) noexcept
{
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return false;
    std::uint64_t blocks = 0;
    std::uint64_t coded = 0;
    bool arithmetic = false;
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (byteAt(jpeg, at) != 0xFF)
            return false;
        const std::uint8_t marker = byteAt(jpeg, at + 1);
        at += 2;
        if (marker == 0xFF) {
            --at;  // fill bytes before a marker
            continue;
        }
        if (marker == 0xD9)
            return arithmetic || coded * 8 >= blocks;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (at + 2 > jpeg.size())
            return false;
        const std::size_t length = bigEndian16(jpeg, at);
        if (length < 2 || jpeg.size() - at < length)
            return false;
        if (isFrameMarker(marker) && length >= 7) {
            const std::uint64_t height = bigEndian16(jpeg, at + 3);
            const std::uint64_t width = bigEndian16(jpeg, at + 5);
            blocks = (width + 7) / 8 * ((height + 7) / 8);
            arithmetic = isArithmetic(marker);
        }
        at += length;
        if (marker == 0xDA)
            at = skipCodedData(jpeg, at, coded);
    }
    return false;
}

bool gifComplete(std::string_view gif) noexcept
{
    constexpr std::size_t ScreenAt = 6;
    if (gif.size() < ScreenAt + 7)
        return false;
    std::size_t at = ScreenAt + 7 + colourTableBytes(byteAt(gif, ScreenAt + 4));
    std::uint64_t firstPixels = 0;
    std::uint64_t firstData = 0;
    bool first = true;
    while (at < gif.size()) {
        const std::uint8_t block = byteAt(gif, at++);
        if (block == 0x3B)
            return firstData * 8 / 3 * 4096 >= firstPixels;
        std::uint64_t data = 0;
        if (block == 0x21) {
            ++at;  // the extension's label
        } else if (block == 0x2C) {
            if (gif.size() - at < 9)
                return false;
            const std::uint64_t pixels = std::uint64_t(littleEndian(gif, at + 4, 2)) * littleEndian(gif, at + 6, 2);
            at += 9 + colourTableBytes(byteAt(gif, at + 8)) + 1;  // and the LZW code size
            if (first)
                firstPixels = pixels;
        } else {
            return false;
        }
        if (!skipSubBlocks(gif, at, data))
            return false;
        if (block == 0x2C && first) {
            firstData = data;
            first = false;
        }
    }
    return false;
}

} // namespace DeclaredData
