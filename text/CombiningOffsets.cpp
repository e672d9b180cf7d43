/*
 * Turns the text of a mark table into a sorted vector and answers lookups in it by binary search.
 * besideFont() builds the path from the font's directory and hands the content to parse(), which
 * checks each line through parseLine(), sorts the pairs and drops the earlier duplicates. find()
 * depends on that order, so a table built any other way must be sorted by code point first.
 * Nothing is kept between calls.
 */
#include "text/CombiningOffsets.h"

#include "output/WholeFile.h"
#include "text/FontError.h"

#include <algorithm>
#include <charconv>
#include <sys/stat.h>

namespace {

// A glyph of Unifont is at most 16 columns wide; a mark is never drawn
// further from the pen than that.
constexpr int MaxOffset = 16;

// Both outputs may be written even when the line is refused, so they mean something only after a
// true result.
bool parseLine(std::string_view line, char32_t& codePoint, int& offset)
{
    const std::size_t colon = line.find(':');
    // The colon's index is also the number of digits before it, so this accepts four to six:
    // "0301:-8" has its colon at 4.
    if (colon == std::string_view::npos || colon < 4 || colon > 6)
        return false;
    unsigned value = 0;
    const auto [codeEnd, codeError] = std::from_chars(line.data(), line.data() + colon, value, 16);
    // from_chars() stops quietly at the first character that is no digit, so the end is compared
    // as well: "03G1:0" stops at the G and is refused. 0x10FFFF is the last Unicode code point.
    if (codeError != std::errc() || codeEnd != line.data() + colon || value > 0x10FFFF)
        return false;
    const char* first = line.data() + colon + 1;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, offset);
    codePoint = value;
    return error == std::errc() && end == last && first != last && offset >= -MaxOffset && offset <= MaxOffset;
}

} // namespace

namespace CombiningOffsets {

Table parse(std::string_view text, const std::string& fileName)
{
    Table offsets;
    long lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A newline at the very end leaves no further line, but a blank line in between reaches
        // parseLine() without a colon and is refused.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        char32_t codePoint = 0;
        int offset = 0;
        if (!parseLine(line, codePoint, offset))
            throw EFontError::malformedCombiningLine(fileName, lineNumber);
        offsets.emplace_back(codePoint, offset);
    }
    // Stable, so that the last of equal code points stays last.
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // unique() keeps the first of each run, so it goes backwards to keep the last. The survivors
    // gather at the back of the vector: 0301:-8, 0301:-6, 0302:0 keeps the last two, and base() is
    // then the start of what stays.
    const auto lastOfEach = std::unique(offsets.rbegin(), offsets.rend(),
                                        [](const auto& a, const auto& b) { return a.first == b.first; });
    offsets.erase(offsets.begin(), lastOfEach.base());
    return offsets;
}

Table besideFont(const std::string& fontPath)
{
    const std::size_t slash = fontPath.rfind('/');
    // The slash is kept: "fonts/a.hex" gives the table's name after "fonts/". A path without one
    // looks in the current directory.
    const std::string path = (slash == std::string::npos ? std::string() : fontPath.substr(0, slash + 1)) + FileName;
    struct stat info {};
    // The table is optional, so a failed stat() means no offsets; a table that is there but
    // malformed still raises from parse().
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // The file is a few kilobytes; a larger one is no table of marks.
    constexpr std::size_t MaxBytes = 1024 * 1024;
    return parse(ReadWholeFile(path, FileSource::Kinds::RegularOnly, MaxBytes), path);
}

std::optional<int> find(const Table& table, char32_t codePoint)
{
    const auto it = std::lower_bound(table.begin(), table.end(), codePoint,
                                     [](const auto& entry, char32_t value) { return entry.first < value; });
    // lower_bound() gives the first entry not below the code point, which may be a later mark or
    // the end.
    if (it == table.end() || it->first != codePoint)
        return std::nullopt;
    return it->second;
}

} // namespace CombiningOffsets
