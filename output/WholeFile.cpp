#include "output/WholeFile.h"

#include <array>

EInputTooLarge::EInputTooLarge(std::size_t limit)
    : message_("入力が大きすぎます (上限 " + std::to_string(limit) + " バイト)")
{
}

std::string ReadAllBytes(ByteSource& source, std::size_t limit)
{
    return ReadAllBytes(source, limit, {});
}

std::string ReadAllBytes(ByteSource& source, std::size_t limit, const std::function<void(std::uint64_t done)>& chunkRead)
{
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const std::size_t count = source.read(chunk)) {
        if (count > limit - bytes.size())
            throw EInputTooLarge(limit);
        bytes.append(chunk.data(), count);
        if (chunkRead)
            chunkRead(bytes.size());
    }
    return bytes;
}

std::string ReadWholeFile(const std::string& path, FileSource::Kinds kinds, std::size_t limit)
{
    FileSource file(path, kinds);
    std::string bytes = ReadAllBytes(file, limit);
    file.close();
    return bytes;
}
