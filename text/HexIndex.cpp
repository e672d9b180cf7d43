#include "text/HexIndex.h"

#include "text/FontError.h"
#include "text/HexLine.h"
#include "text/LineChunks.h"

#include <algorithm>
#include <limits>

namespace {

// A line of a Unifont file is about 40 to 70 bytes.
constexpr std::size_t TypicalLineBytes = 50;

} // namespace

HexIndex HexIndex::build(std::string_view bytes, std::string fileName)
{
    return build(bytes, nullptr, std::move(fileName));
}

HexIndex HexIndex::build(const FontBytes& bytes, std::string fileName)
{
    return build(bytes.view(), &bytes, std::move(fileName));
}

HexIndex HexIndex::build(std::string_view bytes, const FontBytes* file, std::string fileName)
{
    HexIndex index;
    index.bytes_ = bytes;
    index.fileName_ = std::move(fileName);
    if (!index.indexLines(Stride, file)) {
        index.indexLines(1, file);
        index.keepLastOfEachCodePoint();
        index.stride_ = 1;
    }
    if (index.lineCount_ == 0)
        throw EFontError::empty(index.fileName_);
    return index;
}

bool HexIndex::indexLines(std::uint32_t stride, const FontBytes* file)
{
    entries_.clear();
    entries_.reserve(bytes_.size() / TypicalLineBytes / stride + 1);
    lineCount_ = 0;
    untilKept_ = 0;
    char32_t previous = 0;
    if (!file)
        return indexPiece(bytes_, 0, stride, previous);
    LineChunks pieces(*file, 0);
    for (std::string_view piece; !(piece = pieces.next()).empty();)
        if (!indexPiece(piece, pieces.offset(), stride, previous))
            return false;
    return true;
}

bool HexIndex::indexPiece(std::string_view piece, std::size_t offset, std::uint32_t stride, char32_t& previous)
{
    // A piece ends with a line's end, so each line is measured whole.
    for (std::size_t start = 0; start < piece.size();) {
        const auto layout = HexLine::measure(piece.substr(start));
        if (!layout || lineCount_ == std::numeric_limits<std::uint32_t>::max())
            throw EFontError::malformedLine(fileName_, long(lineCount_) + 1);
        // The rest of a font out of order is measured once, by the pass
        // that keeps every line.
        if (stride > 1 && lineCount_ > 0 && layout->codePoint <= previous)
            return false;
        previous = layout->codePoint;
        // A count down rather than lineCount_ % stride: a division per line
        // cost a tenth of indexing Unifont.
        if (untilKept_ == 0) {
            entries_.push_back({layout->codePoint, lineCount_ + 1, offset + start});
            untilKept_ = stride;
        }
        --untilKept_;
        ++lineCount_;
        start += layout->length;
    }
    return true;
}

void HexIndex::keepLastOfEachCodePoint()
{
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.codePoint < b.codePoint; });
    // Stable order puts the last line of equal code points last.
    auto kept = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (std::next(it) == entries_.end() || std::next(it)->codePoint != it->codePoint)
            *kept++ = *it;
    entries_.erase(kept, entries_.end());
}

std::optional<HexGlyph> HexIndex::glyph(char32_t codePoint) const
{
    auto it = std::upper_bound(entries_.begin(), entries_.end(), codePoint,
                               [](char32_t value, const Entry& entry) { return value < entry.codePoint; });
    if (it == entries_.begin())
        return std::nullopt;
    --it;
    // The run from this entry's line ascends, so the walk ends at the code
    // point or at the first line past it.
    std::size_t start = it->start;
    for (std::uint32_t k = 0; k < stride_ && start < bytes_.size(); ++k) {
        const std::string_view line = bytes_.substr(start);
        const HexLine::Layout layout = *HexLine::measure(line);
        if (layout.codePoint == codePoint)
            return decode(line, layout, it->lineNumber + k);
        if (layout.codePoint > codePoint)
            break;
        start += layout.length;
    }
    return std::nullopt;
}

HexGlyph HexIndex::decode(std::string_view line, const HexLine::Layout& layout,
                          std::uint32_t lineNumber) const
{
    const auto glyph = HexLine::decode(line.substr(layout.digits, layout.digitCount));
    if (!glyph)
        throw EFontError::malformedLine(fileName_, long(lineNumber));
    return *glyph;
}
