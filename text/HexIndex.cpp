#include "text/HexIndex.h"

#include "text/FontError.h"
#include "text/HexLine.h"

#include <algorithm>
#include <cstring>

namespace {

// A line of a Unifont file is about 40 to 70 bytes.
constexpr std::size_t TypicalLineBytes = 50;

} // namespace

HexIndex HexIndex::build(std::string_view bytes, std::string_view fileName)
{
    HexIndex index;
    index.bytes_ = bytes;
    index.entries_.reserve(bytes.size() / TypicalLineBytes + 1);
    bool sorted = true;
    long lineNumber = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        ++lineNumber;
        const void* newline = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const std::size_t end = newline ? std::size_t(static_cast<const char*>(newline) - bytes.data()) : bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto fields = HexLine::parse(line);
        if (!fields)
            throw EFontError::malformedLine(fileName, lineNumber);
        if (!index.entries_.empty() && index.entries_.back().codePoint >= fields->codePoint)
            sorted = false;
        index.entries_.push_back({fields->codePoint, fields->digits.size() == HexLine::WideDigits,
                                  std::size_t(fields->digits.data() - bytes.data())});
        start = end + 1;
    }
    if (!sorted) {
        auto& entries = index.entries_;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.codePoint < b.codePoint; });
        // Of equal code points keep the last line, which stable order puts last.
        auto kept = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (std::next(it) != entries.end() && std::next(it)->codePoint == it->codePoint)
                continue;
            *kept++ = *it;
        }
        entries.erase(kept, entries.end());
    }
    return index;
}

std::optional<HexGlyph> HexIndex::glyph(char32_t codePoint) const noexcept
{
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), codePoint,
                                     [](const Entry& entry, char32_t value) { return entry.codePoint < value; });
    if (it == entries_.end() || it->codePoint != codePoint)
        return std::nullopt;
    const std::size_t digits = it->wide ? HexLine::WideDigits : HexLine::NarrowDigits;
    return HexLine::decode(bytes_.substr(it->offset, digits));
}
