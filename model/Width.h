#pragma once

#include <string_view>

// The pattern's width W is the number of leading grid columns that make up
// the pattern; the height is always DotGrid::Rows.
namespace Width {

inline constexpr int Min = 8;
inline constexpr int Max = 2048;
inline constexpr int Initial = 32;
inline constexpr int Step = 8;

// Brings any value into Min..Max.
int clamp(long long value) noexcept;

// The integer a spinner's text shows: optional blanks, at most one sign and
// decimal digits, optional blanks. Anything else (a second sign too), and a
// number too large for an int, reads as fallback.
int fromText(std::string_view text, int fallback) noexcept;

} // namespace Width
