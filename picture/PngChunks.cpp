#include "picture/PngChunks.h"

namespace PngChunks {

namespace {

constexpr std::uint64_t SignatureBytes = 8;
// Length and type before a chunk's data, its CRC after it.
constexpr std::uint64_t HeaderBytes = 8;
constexpr std::uint64_t CrcBytes = 4;

std::uint32_t lengthIn(const std::array<unsigned char, 8>& header)
{
    return std::uint32_t(header[0]) << 24 | std::uint32_t(header[1]) << 16 |
           std::uint32_t(header[2]) << 8 | std::uint32_t(header[3]);
}

bool isEnd(const std::array<unsigned char, 8>& header)
{
    return header[4] == 'I' && header[5] == 'E' && header[6] == 'N' && header[7] == 'D';
}

} // namespace

bool fitWithin(std::uint64_t size, const HeaderReader& readHeader)
{
    std::array<unsigned char, 8> header{};
    for (std::uint64_t at = SignatureBytes; readHeader(at, header);) {
        const std::uint64_t next = at + HeaderBytes + lengthIn(header) + CrcBytes;
        if (next > size)
            return false;
        if (isEnd(header))
            return true;
        at = next;
    }
    return true;
}

} // namespace PngChunks
