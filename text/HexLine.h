#pragma once

#include "text/HexGlyph.h"

#include <optional>
#include <string_view>

// One line of a .hex font: "CODEPOINT:DIGITS", the code point in 4 to 6
// hex digits, then 32 hex digits for an 8-wide glyph or 64 for a 16-wide
// one, 2 or 4 digits per row with the top row first; either case of the
// letters is read. The line ends in LF or CR LF, the file's last line may
// also end with the file.
namespace HexLine {

inline constexpr char32_t MaxCodePoint = 0x10FFFF;
inline constexpr std::size_t MinCodePointDigits = 4;
inline constexpr std::size_t MaxCodePointDigits = 6;
inline constexpr std::size_t NarrowDigits = 32;
inline constexpr std::size_t WideDigits = 64;

struct Layout {
    char32_t codePoint = 0;
    std::size_t digits = 0;      // where the digits start
    std::size_t digitCount = 0;  // NarrowDigits or WideDigits
    std::size_t length = 0;      // with the line ending
};

// The layout of the line that starts bytes: its code point, the colon, and
// its line ending right after 32 or 64 more bytes. Nothing when the line
// has another layout. The glyph digits are not looked at; decode() checks
// them, so that indexing a font costs little more than reading it.
std::optional<Layout> measure(std::string_view bytes) noexcept;
// The same for a caller that has found the line's line feed already: at
// lineFeed in bytes, npos when the line ends with the bytes.
std::optional<Layout> measure(std::string_view bytes, std::size_t lineFeed) noexcept;

// The glyph of 32 or 64 digits; nothing when one of them is not a hex digit.
std::optional<HexGlyph> decode(std::string_view digits) noexcept;

} // namespace HexLine
