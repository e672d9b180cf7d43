#pragma once

#include <optional>

// JIS X 0208 as the C library's EUC-JP converter (iconv) has it.
namespace JisTable {

// The JIS X 0208 code of the character (row + 0x20 in the high byte, cell
// + 0x20 in the low one), from its two-byte EUC-JP form b1 b2 as
// ((b1 & 0x7F) << 8) | (b2 & 0x7F); nothing for a character with no
// two-byte form.
std::optional<long> jisCode(char32_t codePoint);

} // namespace JisTable
