#include "text/HexLine.h"

#include <cstdint>

namespace {

constexpr std::size_t MinCodePointDigits = 4;
constexpr std::size_t MaxCodePointDigits = 6;

// Branch-free so that the check of a glyph's digits, the bulk of indexing
// a font, compiles to vector code.
constexpr bool isHexDigit(unsigned char ch) noexcept
{
    return (static_cast<unsigned char>(ch - '0') < 10) | (static_cast<unsigned char>((ch | 0x20) - 'a') < 6);
}

constexpr unsigned hexValue(unsigned char ch) noexcept
{
    return ch <= '9' ? unsigned(ch - '0') : unsigned((ch | 0x20) - 'a' + 10);
}

bool allHexDigits(std::string_view digits) noexcept
{
    bool all = true;
    for (const char ch : digits)
        all &= isHexDigit(static_cast<unsigned char>(ch));
    return all;
}

} // namespace

namespace HexLine {

std::optional<Fields> parse(std::string_view line) noexcept
{
    const std::size_t colon = line.find(':');
    if (colon < MinCodePointDigits || colon > MaxCodePointDigits)
        return std::nullopt;
    const std::string_view number = line.substr(0, colon);
    const std::string_view digits = line.substr(colon + 1);
    if (digits.size() != NarrowDigits && digits.size() != WideDigits)
        return std::nullopt;
    if (!allHexDigits(number) || !allHexDigits(digits))
        return std::nullopt;
    char32_t codePoint = 0;
    for (const char ch : number)
        codePoint = codePoint << 4 | hexValue(static_cast<unsigned char>(ch));
    if (codePoint > MaxCodePoint)
        return std::nullopt;
    return Fields{codePoint, digits};
}

HexGlyph decode(std::string_view digits) noexcept
{
    HexGlyph glyph;
    glyph.width = digits.size() == WideDigits ? 16 : 8;
    const std::size_t perRow = std::size_t(glyph.width / 4);
    for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
        unsigned bits = 0;
        for (std::size_t i = 0; i < perRow; ++i)
            bits = bits << 4 | hexValue(static_cast<unsigned char>(digits[row * perRow + i]));
        glyph.rows[row] = static_cast<std::uint16_t>(bits);
    }
    return glyph;
}

} // namespace HexLine
