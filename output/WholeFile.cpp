#include "output/WholeFile.h"

#include "output/FileSource.h"

#include <array>

std::string ReadAllBytes(ByteSource& source)
{
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const std::size_t count = source.read(chunk))
        bytes.append(chunk.data(), count);
    return bytes;
}

std::string ReadWholeFile(const std::string& path)
{
    FileSource file(path);
    std::string bytes = ReadAllBytes(file);
    file.close();
    return bytes;
}
