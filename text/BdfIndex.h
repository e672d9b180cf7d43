#pragma once

#include "text/FontBytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BdfLines;
class LineChunks;

// Where a BDF font's glyphs start, by encoding (glyphs without one are
// left out). A font whose encodings ascend glyph by glyph, as bdftopcf,
// pcf2bdf and FontForge write them, keeps every Stride-th glyph only: a
// lookup walks the glyphs from the one kept before its encoding
// (BdfGlyphWalk), and the index of a font of 7,000 glyphs fits in a page,
// whose first touch a first rendering would pay for. Any other font keeps
// every glyph, sorted; of two glyphs at one encoding the first counts.
class BdfIndex {
public:
    static constexpr std::uint32_t Stride = 16;
    // What a lookup reads at a time: in most fonts, the glyphs from the
    // one kept before it to the one it looks for.
    static constexpr std::size_t LookupBytes = 8 * 1024;

    // The font's bytes, kept for the lookups; stride 1 keeps every glyph.
    BdfIndex(std::shared_ptr<const FontBytes> file, std::string path, std::uint32_t stride);

    // Room for about this many glyphs.
    void reserve(std::size_t glyphs);
    // The next glyph of the file, whose STARTCHAR line starts at start.
    // False when the stride needs ascending encodings and this one does
    // not follow the last.
    bool add(std::size_t start, long encoding);
    // Sorts an index of every glyph.
    void finish();

    // How many glyphs have an encoding.
    std::size_t glyphCount() const noexcept { return glyphCount_; }
    // Where the glyph at the encoding starts; nothing when the font has
    // none there. The glyphs from the one kept before it on are walked
    // through pieces, and lines read through them.
    std::optional<std::size_t> find(long encoding, BdfLines& lines, LineChunks& pieces) const;

    const FontBytes& file() const noexcept { return *file_; }
    const std::string& path() const noexcept { return path_; }

private:
    struct Entry {
        std::uint32_t encoding;
        std::uint32_t position; // of the STARTCHAR line
    };

    std::optional<std::size_t> walkFrom(const Entry& entry, long encoding, BdfLines& lines, LineChunks& pieces) const;

    std::shared_ptr<const FontBytes> file_;
    std::string path_;
    std::uint32_t stride_;
    std::vector<Entry> entries_;
    std::size_t glyphCount_ = 0;
    std::uint32_t untilKept_ = 0; // glyphs before the next one kept
    long last_ = -1;
};

// Inline: it runs once per glyph of the file.
inline bool BdfIndex::add(std::size_t start, long encoding)
{
    if (encoding < 0)
        return true;
    if (stride_ > 1 && glyphCount_ > 0 && encoding <= last_)
        return false;
    if (untilKept_ == 0) {
        entries_.push_back({std::uint32_t(encoding), std::uint32_t(start)});
        untilKept_ = stride_;
    }
    --untilKept_;
    last_ = encoding;
    ++glyphCount_;
    return true;
}
