/*
 * Gathers a source's chunks into one string and gives up once they exceed a limit. The readers
 * share one loop, which ends at the first read that returns zero; reading a file adds opening,
 * reserving and closing around it.
 */
#include "output/WholeFile.h"

#include <algorithm>
#include <array>

EInputTooLarge::EInputTooLarge(std::size_t limit)
    : message_("入力が大きすぎます (上限 " + std::to_string(limit) + " バイト)")
{
}

namespace {

void appendAllBytes(ByteSource& source, std::size_t limit, std::string& bytes,
                    const std::function<void(std::uint64_t done)>& chunkRead)
{
    std::array<char, 65536> chunk;
    while (const std::size_t count = source.read(chunk)) {
        // Subtracting cannot wrap, as bytes never outgrows limit. With limit 10 and 8 bytes held,
        // a chunk of 2 passes and one of 3 throws before it is appended.
        if (count > limit - bytes.size())
            throw EInputTooLarge(limit);
        bytes.append(chunk.data(), count);
        if (chunkRead)
            chunkRead(bytes.size());
    }
}

} // namespace

std::string ReadAllBytes(ByteSource& source, std::size_t limit)
{
    return ReadAllBytes(source, limit, {});
}

std::string ReadAllBytes(ByteSource& source, std::size_t limit, const std::function<void(std::uint64_t done)>& chunkRead)
{
    std::string bytes;
    appendAllBytes(source, limit, bytes, chunkRead);
    return bytes;
}

std::string ReadWholeFile(const std::string& path, FileSource::Kinds kinds, std::size_t limit)
{
    FileSource file(path, kinds);
    // One allocation for a regular file: growing by doubling would copy
    // and fault in the bytes of a large file more than once.
    std::string bytes;
    // The limit caps the reservation, so an oversized file costs no more memory here.
    bytes.reserve(std::size_t(std::min<std::uint64_t>(file.size(), limit)));
    appendAllBytes(file, limit, bytes, {});
    file.close();
    return bytes;
}
