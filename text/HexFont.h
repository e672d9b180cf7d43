#pragma once

#include "text/FontBytes.h"
#include "text/HexGlyph.h"
#include "text/HexIndex.h"

#include <memory>
#include <optional>
#include <string>

// A .hex font file. Nothing is read until the first glyph is asked for;
// then the file is mapped and indexed once, and each glyph asked for is
// decoded from its line. A load that fails (EInOutError, EFontError) is
// raised to that caller and tried again on the next request. kinds says
// which kinds of file may be read (FileSource).
class HexFont {
public:
    explicit HexFont(std::string path, FileSource::Kinds kinds = FileSource::Kinds::Any)
        : path_(std::move(path)), kinds_(kinds) {}

    bool indexed() const noexcept { return bytes_ != nullptr; }

    // The glyph of the code point, nothing when the font lacks it.
    std::optional<HexGlyph> glyph(char32_t codePoint);
    // Loads the font now, raising what a first glyph request would.
    void load();

private:
    std::string path_;
    FileSource::Kinds kinds_;
    std::unique_ptr<FontBytes> bytes_;
    HexIndex index_;
};
