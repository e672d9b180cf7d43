#pragma once

#include <map>
#include <string>
#include <string_view>

// Where Unifont draws its combining marks: its file plane00-combining.txt,
// beside the .hex files, has a line "0301:-8" for each mark, the column
// of the glyph's left edge from the pen (8 columns left of it here).
namespace CombiningOffsets {

inline constexpr const char* FileName = "plane00-combining.txt";

// The offsets of the file's text, by code point. Raises EFontError naming
// fileName and the first line of another form.
std::map<char32_t, int> parse(std::string_view text, const std::string& fileName);

// The offsets of the file beside the font at fontPath; none when there is
// no such file.
std::map<char32_t, int> besideFont(const std::string& fontPath);

} // namespace CombiningOffsets
