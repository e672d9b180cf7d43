#include "text/FileFont.h"

#include "text/BdfReader.h"
#include "text/FamilyNames.h"
#include "text/FontBytes.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "text/FontLookup.h"
#include "text/GzipBytes.h"
#include "text/HexFont.h"
#include "text/OutlineFont.h"
#include "text/PcfReader.h"

#include <filesystem>
#include <system_error>

namespace {

std::unique_ptr<Font> readFont(const std::string& font, FileSource::Kinds kinds, int outlineSize)
{
    std::string path = font;
    long faceIndex = 0;
    std::error_code ignored;
    // A path or a font file's name is a file without a look at the disk.
    if (!FamilyNames::namesFile(font, false) && !std::filesystem::exists(font, ignored)) {
        const FontLookup::Face face = FontLookup::resolve(font);
        path = face.path;
        faceIndex = face.index;
    }
    auto bytes = std::make_unique<FontBytes>(path, kinds);
    if (FontFiles::isGzip(bytes->head())) {
        // Inflating reads the whole file.
        bytes->populate();
        bytes = std::make_unique<FontBytes>(GzipBytes::unpack(bytes->view(), FontBytes::MaxBytes, path));
    }
    FontFiles::Format format = FontFiles::sniff(bytes->head());
    // A file named as TrueType or OpenType is read as one, so that a
    // damaged one is refused by its outline reader, not as a .hex font.
    if (format == FontFiles::Format::Hex && FamilyNames::namesOutlineFile(path))
        format = FontFiles::Format::Outline;
    switch (format) {
    case FontFiles::Format::Bdf:
        return BdfReader::read(std::shared_ptr<const FontBytes>(std::move(bytes)), path);
    case FontFiles::Format::Pcf:
        return PcfReader::read(std::shared_ptr<const FontBytes>(std::move(bytes)), path);
    case FontFiles::Format::Outline:
        return std::make_unique<OutlineFont>(std::move(bytes), faceIndex, outlineSize, path);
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
        font_ = readFont(path_, kinds_, outlineSize_);
}
