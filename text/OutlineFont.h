#pragma once

#include "output/FileSource.h"
#include "text/Font.h"
#include "text/FontBytes.h"

#include <memory>
#include <string>

class OutlineFace;

// A TrueType or OpenType font file (.ttf, .otf, or a face of a .ttc) at a
// pixel size. Nothing is read until the font is first used; then the file
// is mapped and handed to FreeType once. A load that fails (EInOutError,
// EFontError) is raised to that caller and tried again on the next use.
class OutlineFont : public Font {
public:
    static constexpr int MinSize = 6;
    static constexpr int MaxSize = 16;
    static constexpr int DefaultSize = 16;

    // pixelSize must lie in MinSize..MaxSize.
    OutlineFont(std::string path, long faceIndex, int pixelSize, FileSource::Kinds kinds = FileSource::Kinds::Any);
    // A font of bytes already read; handed to FreeType at once.
    OutlineFont(std::unique_ptr<FontBytes> bytes, long faceIndex, int pixelSize, std::string path);
    ~OutlineFont() override;

    int ascent() override;
    int descent() override;
    std::optional<Glyph> glyph(char32_t codePoint) override;
    void load() override;

    bool loaded() const noexcept { return face_ != nullptr; }

private:
    void open(std::unique_ptr<FontBytes> bytes);

    std::string path_;
    long faceIndex_;
    int pixelSize_;
    FileSource::Kinds kinds_;
    std::unique_ptr<FontBytes> bytes_;
    std::unique_ptr<OutlineFace> face_;
};
