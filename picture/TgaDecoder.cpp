/*
 * Turns the bytes of a TGA file into RGBA rows. header() checks the fixed fields and puts them
 * into a Header, which fits() and decode() then take along with the same bytes. decode() asks
 * fits() before it allocates the picture, then hands the stored pixels, unpacked from their
 * packets if need be, to a PixelSink that converts each one and places it by the header's
 * orientation. Input that does not hold together ends in an unreadable EPictureError.
 */
#include "picture/TgaDecoder.h"

#include "picture/PictureError.h"

#include <algorithm>

namespace TgaDecoder {

namespace {

constexpr std::size_t HeaderBytes = 18;
// The explicit length takes in the closing zero byte; without it the view would end at the dot.
constexpr std::string_view Footer("TRUEVISION-XFILE.\0", 18);
// A run-length packet covers at most this many pixels.
constexpr std::uint64_t PacketPixels = 128;

enum Type : std::uint8_t { TrueColour = 2, Grey = 3, EncodedTrueColour = 10, EncodedGrey = 11 };

std::uint8_t byteAt(std::string_view bytes, std::size_t at) noexcept
{
    return static_cast<std::uint8_t>(bytes[at]);
}

unsigned littleEndian16(std::string_view bytes, std::size_t at) noexcept
{
    // Low byte first: 0x40 0x01 gives 0x40 + 0x01 x 256 = 320.
    return byteAt(bytes, at) | unsigned(byteAt(bytes, at + 1)) << 8;
}

bool readableType(unsigned type) noexcept
{
    return type == TrueColour || type == Grey || type == EncodedTrueColour || type == EncodedGrey;
}

bool readableDepth(bool grey, unsigned bits) noexcept
{
    return grey ? bits == 8 || bits == 16 : bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// A header this decoder reads: a colour map, if any, only to be skipped;
// no interleaved rows (descriptor bits 6 and 7).
bool headerHoldsTogether(std::string_view bytes) noexcept
{
    // Has to come first: the reads below go up to byte 17 without a check of their own.
    if (bytes.size() < HeaderBytes)
        return false;
    const unsigned type = byteAt(bytes, 2);
    return byteAt(bytes, 1) <= 1 && readableType(type) &&
           readableDepth(type == Grey || type == EncodedGrey, byteAt(bytes, 16)) &&
           littleEndian16(bytes, 12) > 0 && littleEndian16(bytes, 14) > 0 && (byteAt(bytes, 17) & 0xC0) == 0;
}

std::uint64_t bytesPerPixel(const Header& header) noexcept
{
    // Rounded up to whole bytes: 15 bits take (15 + 7) / 8 = 2.
    return std::uint64_t(header.bitsPerPixel + 7) / 8;
}

std::uint8_t fiveToEight(unsigned level) noexcept
{
    // The top bits are repeated at the bottom to reach the full range: 31 gives 248 | 7 = 255, 16
    // gives 128 | 4 = 132.
    return std::uint8_t(level << 3 | level >> 2);
}

// One stored pixel to R, G, B, A.
void toRgba(const std::uint8_t* in, const Header& header, std::uint8_t* out) noexcept
{
    if (header.grey) {
        out[0] = out[1] = out[2] = in[0];
        out[3] = header.bitsPerPixel == 16 && header.alpha ? in[1] : 255;
        return;
    }
    switch (header.bitsPerPixel) {
    case 15:
    case 16: {
        // Five bits each of red, green and blue from bit 14 down, with bit 15 left for alpha.
        const unsigned value = in[0] | unsigned(in[1]) << 8;
        out[0] = fiveToEight(value >> 10 & 31);
        out[1] = fiveToEight(value >> 5 & 31);
        out[2] = fiveToEight(value & 31);
        // A clear top bit means transparent only if the header declares alpha; otherwise the pixel
        // is opaque.
        out[3] = header.alpha && (value & 0x8000) == 0 ? 0 : 255;
        return;
    }
    default:
        // The file stores blue first, so red and blue change places.
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = header.bitsPerPixel == 32 && header.alpha ? in[3] : 255;
    }
}

// Puts the pixels into place as they come, in the file's order.
class PixelSink {
public:
    PixelSink(const Header& header, std::vector<std::uint8_t>& rgba) : header_(header), rgba_(rgba) {}

    bool full() const noexcept { return next_ == std::uint64_t(header_.width) * std::uint64_t(header_.height); }

    // Call only while full() is false: one pixel more would be written outside the buffer. In a
    // bottom-up picture of 4 x 3, pixel 1 has row 0 and column 1, so y = 2, x = 1 and the offset
    // is (2 x 4 + 1) x 4 = 36.
    void put(const std::uint8_t* stored) noexcept
    {
        const std::uint64_t width = std::uint64_t(header_.width);
        const std::uint64_t row = next_ / width;
        const std::uint64_t column = next_ % width;
        const std::uint64_t y = header_.topDown ? row : std::uint64_t(header_.height) - 1 - row;
        const std::uint64_t x = header_.rightToLeft ? width - 1 - column : column;
        toRgba(stored, header_, rgba_.data() + (y * width + x) * 4);
        ++next_;
    }

private:
    // Both are references, so the header and the buffer must outlive the sink.
    const Header& header_;
    std::vector<std::uint8_t>& rgba_;
    std::uint64_t next_ = 0;
};

[[noreturn]] void cutShort()
{
    throw EPictureError::unreadable();
}

void readEncoded(std::string_view bytes, const Header& header, PixelSink& sink)
{
    const std::size_t size = bytesPerPixel(header);
    std::size_t at = header.pixelsAt;
    while (!sink.full()) {
        if (at >= bytes.size())
            cutShort();
        const unsigned packet = byteAt(bytes, at++);
        // The low seven bits hold the count less one, the top bit marks a repeated pixel. At 3
        // bytes a pixel, 0x82 is 3 pixels from 3 stored bytes, 0x02 is 3 pixels from 9.
        const unsigned count = (packet & 0x7F) + 1;
        const bool repeated = (packet & 0x80) != 0;
        const std::size_t stored = repeated ? size : size * count;
        // The position is at most the size here, so the unsigned subtraction cannot wrap.
        if (bytes.size() - at < stored)
            cutShort();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
        // The last packet may cover more pixels than the picture has left; the surplus is dropped.
        for (unsigned i = 0; i < count && !sink.full(); ++i)
            sink.put(repeated ? data : data + i * size);
        at += stored;
    }
}

} // namespace

bool recognises(std::string_view bytes) noexcept
{
    // The footer alone is enough here, even when header() goes on to refuse the file.
    return (bytes.size() >= HeaderBytes + Footer.size() && bytes.ends_with(Footer)) || headerHoldsTogether(bytes);
}

Header header(std::string_view bytes)
{
    if (!headerHoldsTogether(bytes))
        throw EPictureError::unreadable();
    const unsigned type = byteAt(bytes, 2);
    const unsigned descriptor = byteAt(bytes, 17);
    Header header;
    header.width = int(littleEndian16(bytes, 12));
    header.height = int(littleEndian16(bytes, 14));
    header.encoded = type == EncodedTrueColour || type == EncodedGrey;
    header.grey = type == Grey || type == EncodedGrey;
    header.bitsPerPixel = byteAt(bytes, 16);
    header.alpha = (descriptor & 0x0F) != 0;
    header.topDown = (descriptor & 0x20) != 0;
    header.rightToLeft = (descriptor & 0x10) != 0;
    // The image id, then a colour map this decoder skips.
    const std::size_t mapBytes =
        byteAt(bytes, 1) == 1 ? littleEndian16(bytes, 5) * ((std::size_t(byteAt(bytes, 7)) + 7) / 8) : 0;
    // An id of 5 bytes and a map of 256 entries of 24 bits put the pixels at 18 + 5 + 768 = 791.
    header.pixelsAt = HeaderBytes + byteAt(bytes, 0) + mapBytes;
    return header;
}

bool fits(std::string_view bytes, const Header& header) noexcept
{
    const std::uint64_t pixels = std::uint64_t(header.width) * std::uint64_t(header.height);
    // 300 encoded pixels need at least (300 + 127) / 128 = 3 packets, each a count byte and one
    // pixel: 12 bytes at 24 bits.
    const std::uint64_t least = header.encoded ? (pixels + PacketPixels - 1) / PacketPixels * (1 + bytesPerPixel(header))
                                               : pixels * bytesPerPixel(header);
    // The first test keeps the subtraction in the second from wrapping.
    return header.pixelsAt <= bytes.size() && least <= bytes.size() - header.pixelsAt;
}

std::vector<std::uint8_t> decode(std::string_view bytes, const Header& header)
{
    if (!fits(bytes, header))
        cutShort();
    std::vector<std::uint8_t> rgba(std::size_t(header.width) * std::size_t(header.height) * 4);
    PixelSink sink(header, rgba);
    if (header.encoded) {
        readEncoded(bytes, header, sink);
        return rgba;
    }
    const std::size_t size = bytesPerPixel(header);
    // Needs no bounds check, since fits() has counted the bytes of every pixel from pixelsAt on.
    for (std::size_t at = header.pixelsAt; !sink.full(); at += size)
        sink.put(reinterpret_cast<const std::uint8_t*>(bytes.data() + at));
    return rgba;
}

} // namespace TgaDecoder
