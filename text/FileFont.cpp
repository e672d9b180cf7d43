#include "text/FileFont.h"

#include "text/BdfReader.h"
#include "text/FontBytes.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "text/GzipBytes.h"
#include "text/HexFont.h"
#include "text/PcfReader.h"

namespace {

std::unique_ptr<Font> readFont(const std::string& path, FileSource::Kinds kinds)
{
    auto bytes = std::make_unique<FontBytes>(path, kinds);
    if (FontFiles::isGzip(bytes->view()))
        bytes = std::make_unique<FontBytes>(GzipBytes::unpack(bytes->view(), FontBytes::MaxBytes, path));
    switch (FontFiles::sniff(bytes->view())) {
    case FontFiles::Format::Bdf:
        return BdfReader::read(bytes->view(), path);
    case FontFiles::Format::Pcf:
        return PcfReader::read(bytes->view(), path);
    case FontFiles::Format::Outline:
        // TrueType and OpenType fonts are opened here.
        throw EFontError::unknownFormat(path);
    case FontFiles::Format::Hex:
        break;
    }
    return std::make_unique<HexFont>(std::move(bytes), path);
}

} // namespace

int FileFont::ascent()
{
    load();
    return font_->ascent();
}

int FileFont::descent()
{
    load();
    return font_->descent();
}

std::optional<Glyph> FileFont::glyph(char32_t codePoint)
{
    load();
    return font_->glyph(codePoint);
}

void FileFont::load()
{
    if (!font_)
        font_ = readFont(path_, kinds_);
}
