#pragma once

#include <string>
#include <string_view>
#include <vector>

// File-dialog filters are written as "description|pattern" pairs joined by
// '|', e.g. "テキストファイル (*.txt)|*.TXT". Qt's dialog takes one name filter
// per entry and reads its patterns from the parenthesised list at the end of
// the text it shows.
namespace DialogFilter {

// One Qt name filter per pair, UTF-8. A description that already ends in a
// list naming the pair's pattern (ignoring ASCII case, as the dialog
// matches file names without regard to case) is used as it is, so the
// dialog shows exactly that description; otherwise " (pattern)" is added.
// A trailing description without a pattern is dropped.
std::vector<std::string> nameFilters(std::string_view filter);

} // namespace DialogFilter
