/*
 * Finds where an encoding's glyph starts, from a table in ascending order that may keep only some
 * of the glyphs. Entries arrive in file order, and finish must sort a table of out-of-order glyphs
 * before the first lookup. find takes the nearest entry at or below the encoding; unless that
 * settles it, walkFrom reads the font's bytes from there.
 */
#include "text/BdfIndex.h"

#include "text/BdfGlyphSearch.h"
#include "text/BdfGlyphWalk.h"
#include "text/BdfLines.h"

#include <algorithm>

BdfIndex::BdfIndex(std::shared_ptr<const FontBytes> file, std::string path, std::uint32_t stride)
    : file_(std::move(file)), path_(std::move(path)), stride_(stride)
{
}

void BdfIndex::reserve(std::size_t glyphs)
{
    // 7,000 glyphs at stride 16 give 7000 / 16 + 1 = 438 entries; the one more covers the
    // remainder.
    entries_.reserve(glyphs / stride_ + 1);
}

void BdfIndex::finish()
{
    const auto before = [](const Entry& a, const Entry& b) { return a.encoding < b.encoding; };
    const auto same = [](const Entry& a, const Entry& b) { return a.encoding == b.encoding; };
    if (std::is_sorted(entries_.begin(), entries_.end(), before) &&
        std::adjacent_find(entries_.begin(), entries_.end(), same) == entries_.end())
        return;
    // Stable, so that of equal encodings the one added first stays in front, where unique keeps
    // it.
    std::stable_sort(entries_.begin(), entries_.end(), before);
    entries_.erase(std::unique(entries_.begin(), entries_.end(), same), entries_.end());
}

std::optional<std::size_t> BdfIndex::find(long encoding, BdfLines& lines, LineChunks& pieces) const
{
    auto it = std::upper_bound(entries_.begin(), entries_.end(), encoding,
                               [](long value, const Entry& entry) { return value < long(entry.encoding); });
    if (it == entries_.begin())
        return std::nullopt;
    // With entries at 32, 48 and 64, a lookup of 50 lands on 64 and steps back to 48.
    --it;
    if (long(it->encoding) == encoding)
        return it->position;
    // Every glyph is in the table, so a miss is final.
    if (stride_ == 1)
        return std::nullopt;
    return walkFrom(*it, encoding, lines, pieces);
}

std::optional<std::size_t> BdfIndex::walkFrom(const Entry& entry, long encoding, BdfLines& lines,
                                              LineChunks& pieces) const
{
    // The encodings ascend from the entry's glyph on, so the walk ends at
    // the encoding or at the first glyph past it. Lines between runs of
    // glyphs are read by lines up to the next STARTCHAR.
    BdfGlyphSearch search(encoding);
    for (std::size_t start = entry.position; !search.passed;) {
        BdfGlyphWalk walk(lines, start);
        if (walk.walkPieces(pieces, search) == BdfGlyphWalk::Step::Stopped || walk.where() == std::string_view::npos)
            break;
        lines.seek(walk.where());
        start = std::string_view::npos;
        while (start == std::string_view::npos && lines.next() && lines.keyword() != "ENDFONT")
            if (lines.keyword() == "STARTCHAR")
                start = lines.lineStart();
        if (start == std::string_view::npos)
            break;
    }
    return search.found;
}
