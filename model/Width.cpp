/*
 * Limits widths to Min..Max and reads typed numbers. fromText checks only the int range, so "0"
 * gives 0 and a caller that needs a usable width still has to clamp.
 */
#include "model/Width.h"

#include "model/Clamp.h"

#include <charconv>
#include <limits>

namespace Width {

int clamp(long long value) noexcept
{
    return clampInto(value, Min, Max);
}

namespace {

std::string_view trimBlanks(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone becomes an empty view, which fromText answers with fallback.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

int fromText(std::string_view text, int fallback) noexcept
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Exactly one sign: from_chars would take a second one as the
    // number's own.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return fallback;
    // Wider than int so that "-2147483648" can be read as a positive magnitude and then negated.
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end check refuses trailing characters, as in "12a".
    if (error != std::errc{} || end != text.data() + text.size())
        return fallback;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fallback;
    return int(value);
}

} // namespace Width
