/*
 * Adds up chunk lengths from header to header and compares each chunk's end with the file's size,
 * stopping at IEND or at the first chunk that passes the end.
 */
#include "picture/PngChunks.h"

#include <cstdint>

namespace PngChunks {

namespace {

constexpr std::uint64_t SignatureBytes = 8;
// Length and type before a chunk's data, its CRC after it.
constexpr std::uint64_t HeaderBytes = 8;
constexpr std::uint64_t CrcBytes = 4;

std::uint32_t lengthAt(std::string_view png, std::uint64_t at)
{
    std::uint32_t length = 0;
    for (std::uint64_t i = 0; i < 4; ++i)
        length = length << 8 | static_cast<unsigned char>(png[at + i]);
    return length;
}

} // namespace

bool fitWithin(std::string_view png) noexcept
{
    const std::uint64_t size = png.size();
    for (std::uint64_t at = SignatureBytes; at + HeaderBytes <= size;) {
        // In 64 bits a length near 4 GiB cannot wrap the sum; 13 data bytes at 8 give 8 + 8 + 13 +
        // 4 = 33.
        const std::uint64_t next = at + HeaderBytes + lengthAt(png, at) + CrcBytes;
        if (next > size)
            return false;
        if (png.substr(at + 4, 4) == "IEND")
            return true;
        at = next;
    }
    return true;
}

} // namespace PngChunks
