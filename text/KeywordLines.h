#pragma once

#include "text/BlockScan.h"

#include <cstddef>
#include <string_view>

// The lines of a BDF font's text that a walk over its glyphs must look at:
// those after a line feed that begin with "ST", "EN", a space or a tab
// (STARTCHAR, ENCODING, ENDCHAR, ENDFONT and keywords after blanks), while
// SWIDTH lines and bitmap rows that begin with E are not. The line feeds
// are looked at in the ways BlockScan runs: 32 or 16 at once where the
// processor can (AVX2, SSE2), else byte by byte. Each way reads up to
// Margin bytes past the range it is given, which the caller keeps within
// the text.
namespace KeywordLines {

inline constexpr std::size_t None = std::string_view::npos;
inline constexpr std::size_t Margin = 33;

using Way = BlockScan::Way;

// The start of the first such line whose line feed lies in [from, to);
// None when there is none. Stops at the first one found.
std::size_t first(Way way, std::string_view bytes, std::size_t from, std::size_t to) noexcept;
// Whether there is one, the whole range looked at: when a range of about
// the same length is asked each time, as a glyph of a font of one size
// is, the processor foresees every jump.
bool any(Way way, std::string_view bytes, std::size_t from, std::size_t to) noexcept;

} // namespace KeywordLines
