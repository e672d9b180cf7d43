/*
 * Splits a string of description|pattern pairs into Qt name filters, adding the globs in
 * parentheses unless the description already ends with them. "Text|*.txt;*.csv" becomes "Text
 * (*.txt *.csv)".
 */
#include "ui/common/DialogFilter.h"

#include <algorithm>

namespace {

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

bool namesPattern(std::string_view description, std::string_view pattern)
{
    if (!description.ends_with(')'))
        return false;
    const auto open = description.rfind('(');
    if (open == std::string_view::npos)
        return false;
    // Taking the last parenthesis lets "Data (old) (*.dat)" yield "*.dat"; the 2 drops both
    // brackets.
    const std::string_view listed = description.substr(open + 1, description.size() - open - 2);
    // Normalising both sides makes "*.a;*.b" equal "*.a *.b"; the order of globs still matters.
    return equalIgnoringAsciiCase(DialogFilter::qtPatterns(listed), DialogFilter::qtPatterns(pattern));
}

} // namespace

std::string DialogFilter::qtPatterns(std::string_view pattern)
{
    std::string globs;
    while (!pattern.empty()) {
        const auto end = pattern.find_first_of("; ");
        const std::string_view glob = pattern.substr(0, end);
        pattern.remove_prefix(end == std::string_view::npos ? pattern.size() : end + 1);
        // "*.a; *.b" has an empty piece between semicolon and space, which would otherwise add a
        // second blank.
        if (glob.empty())
            continue;
        if (!globs.empty())
            globs += ' ';
        globs += glob;
    }
    return globs;
}

std::vector<std::string> DialogFilter::nameFilters(std::string_view filter)
{
    std::vector<std::string> filters;
    while (!filter.empty()) {
        const auto bar = filter.find('|');
        // A trailing description with no bar after it has no pattern and is dropped.
        if (bar == std::string_view::npos)
            break;
        const std::string_view description = filter.substr(0, bar);
        filter.remove_prefix(bar + 1);
        const auto next = filter.find('|');
        const std::string_view pattern = filter.substr(0, next);
        // Without a further bar the pattern runs to the end, and emptying the filter ends the
        // loop.
        filter.remove_prefix(next == std::string_view::npos ? filter.size() : next + 1);

        std::string entry(description);
        if (!namesPattern(description, pattern))
            entry.append(" (").append(qtPatterns(pattern)).append(")");
        filters.push_back(std::move(entry));
    }
    return filters;
}
