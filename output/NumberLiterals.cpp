/*
 * Reads a token as a whole number by the rules of one of three languages. Each public reader
 * strips its own prefix or suffix and hands the bare digits and a base to digitRun, which rejects
 * wrong digits and misplaced separators and caps the value.
 */
#include "output/NumberLiterals.h"

#include <algorithm>

namespace NumberLiterals {

namespace {

int digitValue(char ch) noexcept
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// lead must be in lower case: only text is folded, 'X' (0x58) becoming 'x' (0x78), while '0'
// (0x30) has that bit already.
bool startsWithNoCase(std::string_view text, std::string_view lead) noexcept
{
    if (text.size() < lead.size())
        return false;
    for (std::size_t i = 0; i < lead.size(); ++i)
        if ((text[i] | 0x20) != lead[i])
            return false;
    return true;
}

// The digits in base, where separator (none when 0) may stand only between
// two digits; the value saturates at TooLarge.
int digitRun(std::string_view digits, int base, char separator = 0) noexcept
{
    if (digits.empty())
        return Unreadable;
    int value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char ch = digits[i];
        if (separator != 0 && ch == separator) {
            if (i == 0 || i + 1 == digits.size() || digits[i - 1] == separator)
                return Unreadable;
            continue;
        }
        const int digit = digitValue(ch);
        if (digit < 0 || digit >= base)
            return Unreadable;
        // Capping at each step keeps the int from overflowing on a long token, and the loop runs
        // on so that a later bad digit still gives Unreadable: "300" goes 3, 30, 256.
        value = std::min(value * base + digit, TooLarge);
    }
    return value;
}

// Whether the letters are a C integer suffix: u, l or ll (one case for
// both l), alone or with u before or after.
bool isCSuffix(std::string_view suffix) noexcept
{
    // At most one u is taken off, so "ull" leaves "ll" and passes, while "ulu" leaves "lu" and
    // fails.
    if (!suffix.empty() && (suffix.front() | 0x20) == 'u')
        suffix.remove_prefix(1);
    else if (!suffix.empty() && (suffix.back() | 0x20) == 'u')
        suffix.remove_suffix(1);
    return suffix.empty() || suffix == "l" || suffix == "L" || suffix == "ll" || suffix == "LL";
}

} // namespace

int assembler(std::string_view token) noexcept
{
    // The h form is tried first because "0b1h" is hex 177, not binary. It needs a decimal first
    // digit, so "ffh" falls through and ends Unreadable.
    if (token.size() > 1 && (token.back() | 0x20) == 'h' && digitValue(token.front()) >= 0 &&
        digitValue(token.front()) < 10)
        return digitRun(token.substr(0, token.size() - 1), 16);
    if (startsWithNoCase(token, "0b"))
        return digitRun(token.substr(2), 2);
    if (startsWithNoCase(token, "0x"))
        return digitRun(token.substr(2), 16);
    if (token.starts_with('%'))
        return digitRun(token.substr(1), 2);
    if (token.starts_with('$'))
        return digitRun(token.substr(1), 16);
    return digitRun(token, 10);
}

int c(std::string_view token) noexcept
{
    // For an empty token or one of suffix letters alone the search gives npos, and npos + 1 wraps
    // to 0; past the next check body is never empty.
    const std::size_t suffixStart = token.find_last_not_of("uUlL") + 1;
    if (suffixStart == 0 || !isCSuffix(token.substr(suffixStart)))
        return Unreadable;
    const std::string_view body = token.substr(0, suffixStart);
    if (startsWithNoCase(body, "0x"))
        return digitRun(body.substr(2), 16, '\'');
    if (startsWithNoCase(body, "0b"))
        return digitRun(body.substr(2), 2, '\'');
    if (body.front() == '0')
        return digitRun(body, 8, '\'');
    return digitRun(body, 10, '\'');
}

int python(std::string_view token) noexcept
{
    for (const auto& [prefix, base] : {std::pair{"0x", 16}, std::pair{"0o", 8}, std::pair{"0b", 2}}) {
        if (!startsWithNoCase(token, prefix))
            continue;
        std::string_view digits = token.substr(2);
        // One "_" may follow the prefix; a second would be left leading the digits, where digitRun
        // rejects it.
        if (digits.starts_with('_'))
            digits.remove_prefix(1);
        return digitRun(digits, base, '_');
    }
    const int value = digitRun(token, 10, '_');
    // A decimal may start with 0 only when it is all zeros.
    if (token.starts_with('0') && value != 0)
        return Unreadable;
    return value;
}

} // namespace NumberLiterals
