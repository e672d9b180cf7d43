#pragma once

#include <string_view>

// Whole numbers as each language the data reader takes spells them. Each
// returns the value, Unreadable for a token the language does not read as
// one integer literal (a character literal, a sign, an expression), and
// TooLarge for every value above 255.
namespace NumberLiterals {

inline constexpr int Unreadable = -1;
inline constexpr int TooLarge = 256;

// Assembler: "0b…" or "%…" (binary), "$…", "0x…" or "…h" (hex), else
// decimal, a leading 0 included (as avra reads it).
int assembler(std::string_view token) noexcept;

// C: decimal, octal after a leading 0 ("010" is 8), "0x…", "0b…", C23's
// "'" between digits, and the suffixes u, l, ll in either case and order.
int c(std::string_view token) noexcept;

// Python: decimal without a leading 0 (but "0", "00"), "0o…", "0x…",
// "0b…", and "_" between digits or after the prefix.
int python(std::string_view token) noexcept;

} // namespace NumberLiterals
