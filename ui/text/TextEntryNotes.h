#pragma once

#include "text/TextPlacement.h"

#include <string>
#include <vector>

// The lines under the text entry dialog's preview, in Japanese.
namespace TextEntryNotes {

// Where the text goes, what it does to the width, or why it cannot go:
//   "32 列目に挿入: 幅 40 列、パターンの幅 32 → 72 列"
//   "32 列目から上書き: 幅 40 列、パターンの幅 64 列のまま"
//   "2048 列を超えるので置けません。この位置に入るのは 8 列までです (12 文字のうち最初の 9 文字)"
std::string placement(const TextPlacement& placement, int at, ColumnPlacement::Mode mode, int columns);

// The characters the font lacks and what stands in for them: the font's
// U+FFFD glyph when it has one, else empty columns. Empty when none lack.
std::string missing(const std::vector<char32_t>& codePoints, bool fontHasReplacement);

// The characters the font lacks on a text of two lines, which are left
// out. Empty when none lack.
std::string leftOut(const std::vector<char32_t>& codePoints);

// How many lit dots fell outside the 16 rows (or left of the first column).
std::string cut(int dots);

} // namespace TextEntryNotes
