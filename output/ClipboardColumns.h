#pragma once

#include "model/ColumnBlock.h"

#include <optional>
#include <string>
#include <string_view>

// The copied columns in the two forms the clipboard holds them.
//
// The text is a whole pattern file, so that a text editor shows it and the
// pattern reader takes it back; a pattern file is at least 8 columns wide,
// so a block narrower than that is written followed by off columns.
//
// The program's own data keeps the exact columns: 16 lines, row 1 first,
// each the block's columns as '1' (on) and '0' (off) and ended by LF, all
// of the same length 1..2048.
namespace ClipboardColumns {

inline constexpr std::string_view MimeType = "application/x-tavix-columns";

std::string toPatternText(const ColumnBlock& block, std::string_view dateText);
std::string toOwnData(const ColumnBlock& block);

// The columns of a pattern file's text, as many as the reader's width;
// none when the text is not a pattern file.
std::optional<ColumnBlock> fromPatternText(std::string_view text);
// The columns of the program's own data; none when the bytes break any of
// its rules.
std::optional<ColumnBlock> fromOwnData(std::string_view bytes);

} // namespace ClipboardColumns
