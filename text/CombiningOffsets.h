#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where Unifont draws its combining marks: its file plane00-combining.txt,
// beside the .hex files, has a line "0301:-8" for each mark, the column
// of the glyph's left edge from the pen (8 columns left of it here).
namespace CombiningOffsets {

inline constexpr const char* FileName = "plane00-combining.txt";

// Code points and their offsets, ascending by code point: a flat table,
// since a node per mark cost loading Unifont more than its index.
using Table = std::vector<std::pair<char32_t, int>>;

// The offsets of the file's text; of two lines for one code point the
// last counts. Raises EFontError naming fileName and the first line of
// another form.
Table parse(std::string_view text, const std::string& fileName);

// The offsets of the file beside the font at fontPath; none when there is
// no such file.
Table besideFont(const std::string& fontPath);

// The code point's offset, nothing when it is no mark of the table.
std::optional<int> find(const Table& table, char32_t codePoint);

} // namespace CombiningOffsets
