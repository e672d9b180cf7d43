/*
 * Tells font formats apart by their leading bytes and creates fonts that read their file later.
 * sniff() expects bytes already unpacked, so isGzip() has to be asked first.
 */
#include "text/FontFiles.h"

#include "text/FileFont.h"

namespace FontFiles {

bool isGzip(std::string_view bytes) noexcept
{
    return bytes.size() >= 2 && bytes[0] == '\x1F' && bytes[1] == '\x8B';
}

Format sniff(std::string_view bytes) noexcept
{
    using namespace std::string_view_literals;
    if (bytes.starts_with("STARTFONT"sv))
        return Format::Bdf;
    // The literal is split because f and c are hexadecimal digits and would otherwise be taken
    // into the \x01 escape.
    if (bytes.starts_with("\x01" "fcp"sv))
        return Format::Pcf;
    // The sv suffix keeps the zero bytes; as a plain C string the first entry would be empty and
    // match every file.
    for (const std::string_view magic : {"\x00\x01\x00\x00"sv, "OTTO"sv, "true"sv, "ttcf"sv})
        if (bytes.starts_with(magic))
            return Format::Outline;
    return Format::Hex;
}

std::unique_ptr<Font> open(const std::string& path, FileSource::Kinds kinds, int outlineSize)
{
    return std::make_unique<FileFont>(path, kinds, outlineSize);
}

} // namespace FontFiles
