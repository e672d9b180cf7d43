#pragma once

#include <string>
#include <string_view>
#include <vector>

// File-dialog filters are written as "description|pattern" pairs joined by
// '|', a pattern listing several globs separated by ';', e.g.
// "データ文 (*.inc *.h)|*.inc;*.h". Qt's dialog takes one name filter per
// entry and reads its globs from the last parenthesised group of the text
// it shows, split at blanks only: a group that still holds ';' matches no
// file at all.
namespace DialogFilter {

// The pattern's globs in Qt's form: separated by one blank each.
std::string qtPatterns(std::string_view pattern);

// One Qt name filter per pair, UTF-8. A description that already ends in a
// list naming the pair's globs (in either form, ignoring ASCII case, as the
// dialog matches file names without regard to case) is used as it is, so
// the dialog shows exactly that description; otherwise " (globs)" is added
// in Qt's form. A trailing description without a pattern is dropped.
std::vector<std::string> nameFilters(std::string_view filter);

} // namespace DialogFilter
