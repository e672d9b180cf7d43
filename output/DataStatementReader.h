#pragma once

#include "output/ExportSettings.h"
#include "output/ExportStream.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads data statements back: assembler lines, or the C and Python arrays
// this program writes.
//
// - C: the values between the "{" that follows "=" and the next "}", after
//   "//" and "/* */" comments; a text holding such a brace is C.
// - Python: otherwise, the values inside "bytes([...])" (or "(...)"), after
//   "#" comments.
// - Assembler: otherwise, every line, text after ";" ignored: an optional
//   label ("name:"), a directive word and comma-separated values; a line
//   of one word (".CSEG") holds no values.
// Values are "0b…" or "%…" (binary), "$…", "0x…" or "…h" (hex) or decimal.
// Each raises EDataReadError for a value it cannot read or one above 255,
// naming the line.
namespace DataStatements {

inline constexpr std::size_t MaxValues = std::size_t(DotGrid::Rows) * (DotGrid::Columns / 8);
// The most bytes of text read for them: the values of the largest pattern
// take well under 1 MiB; the rest leaves room for comments and other lines.
inline constexpr std::size_t MaxTextBytes = std::size_t{64} * 1024 * 1024;

// The values in order, 0..255 each.
std::vector<std::uint8_t> readValues(std::string_view text);

// The value one token spells, or -1 when it spells none; values above 255
// read as 256.
int parseValue(std::string_view token) noexcept;

// The pattern the text's values give with this layout, W = 8 x count / 16.
// Raises EDataReadError for no values, a count that is not a multiple of
// 16, or more than MaxValues.
void readPattern(std::string_view text, const Export::Layout& layout, Export::StreamPattern& pattern);

} // namespace DataStatements
