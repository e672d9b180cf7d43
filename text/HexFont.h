#pragma once

#include "text/CombiningOffsets.h"
#include "text/Font.h"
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
// Every glyph fills the 16 rows, so the cell is 16 rows with the baseline
// two rows above its bottom, where Unifont draws it.
class HexFont : public Font {
public:
    static constexpr int Ascent = 14;
    static constexpr int Descent = 2;

    explicit HexFont(std::string path, FileSource::Kinds kinds = FileSource::Kinds::Any)
        : path_(std::move(path)), kinds_(kinds) {}
    // A font of bytes already read; indexed at once.
    HexFont(std::unique_ptr<FontBytes> bytes, std::string path);

    bool indexed() const noexcept { return bytes_ != nullptr; }

    int ascent() override { return Ascent; }
    int descent() override { return Descent; }
    std::optional<Glyph> glyph(char32_t codePoint) override;
    // The glyph as the file draws it, nothing when the font lacks it.
    std::optional<HexGlyph> hexGlyph(char32_t codePoint);
    void load() override;

private:
    void index(std::unique_ptr<FontBytes> bytes);

    std::string path_;
    FileSource::Kinds kinds_ = FileSource::Kinds::Any;
    std::unique_ptr<FontBytes> bytes_;
    HexIndex index_;
    // Column offsets of combining marks, from the file Unifont keeps
    // beside its font; empty when there is none.
    CombiningOffsets::Table combiningOffsets_;
};
