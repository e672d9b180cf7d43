#pragma once

#include "output/FileSource.h"
#include "text/Font.h"

#include <memory>
#include <string>

// A font file of any format, read at the first request: the file's bytes
// pick the reader (FontFiles::sniff), and every request after goes to the
// font it made. The font may also be an outline font's family name
// (FamilyNames::namesFile), looked up through fontconfig at that request;
// an outline font is drawn at outlineSize pixels. A load that fails is
// raised to that caller and tried again on the next request.
class FileFont : public Font {
public:
    FileFont(std::string font, FileSource::Kinds kinds, int outlineSize)
        : path_(std::move(font)), kinds_(kinds), outlineSize_(outlineSize) {}

    bool loaded() const noexcept { return font_ != nullptr; }

    int ascent() override;
    int descent() override;
    std::optional<Glyph> glyph(char32_t codePoint) override;
    void load() override;

private:
    std::string path_;
    FileSource::Kinds kinds_;
    int outlineSize_;
    std::unique_ptr<Font> font_;
};
