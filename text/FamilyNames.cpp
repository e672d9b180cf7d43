/*
 * Decides by text alone whether a word means a file, and ranks family names by likeness to a
 * wanted one. The comparisons rest on folded(), which the extension tests apply to the end of a
 * word and close() applies to both names. close() scores each family, sorts by score and returns
 * the families' names as they were given, not folded.
 */
#include "text/FamilyNames.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The ending must itself be in folded form, lower case without blanks. A blank within the compared
// tail shortens it, so such a word does not match.
bool endsWithFolded(std::string_view word, std::string_view ending)
{
    if (word.size() < ending.size())
        return false;
    return FamilyNames::folded(word.substr(word.size() - ending.size())) == ending;
}

// Edits (insert, delete, replace a byte) from one text to the other.
std::size_t editDistance(std::string_view from, std::string_view to)
{
    // One row of the usual distance table is enough: before pass i, row[j] is the distance from
    // the first i - 1 bytes of from to the first j bytes of to. The first row is 0, 1, 2 and so
    // on, the inserts needed from an empty text.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            // row[j] still holds the previous pass's value here; it must be saved before the
            // overwrite, as it is the diagonal of the next column.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

} // namespace

namespace FamilyNames {

bool namesFile(std::string_view word, bool fileExists)
{
    static constexpr std::array<std::string_view, 7> Extensions = {".hex", ".bdf", ".pcf", ".pcf.gz",
                                                                   ".ttf", ".otf", ".ttc"};
    if (fileExists || word.find('/') != std::string_view::npos)
        return true;
    return std::any_of(Extensions.begin(), Extensions.end(),
                       [word](std::string_view ending) { return endsWithFolded(word, ending); });
}

bool namesOutlineFile(std::string_view path)
{
    static constexpr std::array<std::string_view, 3> Extensions = {".ttf", ".otf", ".ttc"};
    return std::any_of(Extensions.begin(), Extensions.end(),
                       [path](std::string_view ending) { return endsWithFolded(path, ending); });
}

std::string folded(std::string_view name)
{
    std::string result;
    for (const char c : name) {
        if (c == ' ')
            continue;
        // Only A to Z change, whatever the locale, so the bytes of UTF-8 characters pass through
        // intact.
        result += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return result;
}

std::vector<std::string> close(std::string_view name, const std::vector<std::string>& families, std::size_t most)
{
    const std::string wanted = folded(name);
    // Lengths are in bytes: a folded name of 6 allows 2 edits, one of 12 allows 4.
    const std::size_t reach = std::max<std::size_t>(2, wanted.size() / 3);
    struct Candidate {
        std::size_t score;
        std::size_t order;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < families.size(); ++i) {
        const std::string family = folded(families[i]);
        if (family.empty())
            continue;
        // An empty text is found in every string, so without the first test an empty name would
        // match all families.
        const bool holds = !wanted.empty() &&
                           (family.find(wanted) != std::string::npos || wanted.find(family) != std::string::npos);
        // The added 1 keeps score 0 for names that hold one another, and the limit below is raised
        // by the same 1. "unifnt" against "unifont" is one edit, score 2, within the limit of 3.
        const std::size_t edits = holds ? 0 : editDistance(wanted, family) + 1;
        if (holds || edits <= reach + 1)
            candidates.push_back({edits, i});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    std::vector<std::string> nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest.size() == most)
            break;
        // Duplicates are compared as spelled, so two spellings that fold alike are both kept.
        if (std::find(nearest.begin(), nearest.end(), families[candidate.order]) == nearest.end())
            nearest.push_back(families[candidate.order]);
    }
    return nearest;
}

} // namespace FamilyNames
