#pragma once

#include <optional>

// JIS X 0208 as the C library's EUC-JP converter (iconv) reads it.
namespace JisTable {

// The character of a JIS X 0208 code (row + 0x20 in the high byte, cell +
// 0x20 in the low one): the one iconv gives for its two-byte EUC-JP form
// (each byte with its top bit set); nothing when iconv has none.
std::optional<char32_t> codePoint(long jisCode);

} // namespace JisTable
