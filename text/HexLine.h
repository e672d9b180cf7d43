#pragma once

#include "text/HexGlyph.h"

#include <optional>
#include <string_view>

// One line of a .hex font: "CODEPOINT:DIGITS", the code point in 4 to 6
// hex digits, then 32 hex digits for an 8-wide glyph or 64 for a 16-wide
// one, 2 or 4 digits per row with the top row first. Either case of the
// letters is read.
namespace HexLine {

inline constexpr char32_t MaxCodePoint = 0x10FFFF;
inline constexpr std::size_t NarrowDigits = 32;
inline constexpr std::size_t WideDigits = 64;

struct Fields {
    char32_t codePoint = 0;
    std::string_view digits;
};

// The line's fields when it has the form, nothing otherwise. The line is
// given without its line ending.
std::optional<Fields> parse(std::string_view line) noexcept;

// The glyph of a line's digits, which parse() has accepted.
HexGlyph decode(std::string_view digits) noexcept;

} // namespace HexLine
