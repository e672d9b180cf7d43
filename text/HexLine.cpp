/*
 * Decodes the digits of one line into a glyph's rows, 2 or 4 digits to a row, refusing any other
 * digit count.
 */
#include "text/HexLine.h"

#include <cstdint>

namespace HexLine {

std::optional<HexGlyph> decode(std::string_view digits) noexcept
{
    if (digits.size() != NarrowDigits && digits.size() != WideDigits)
        return std::nullopt;
    HexGlyph glyph;
    glyph.width = digits.size() == WideDigits ? 16 : 8;
    const std::size_t perRow = std::size_t(glyph.width / 4);
    unsigned bad = 0;
    for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
        unsigned bits = 0;
        for (std::size_t i = 0; i < perRow; ++i) {
            const std::uint8_t value = Parse::hexValue(digits[row * perRow + i]);
            // Hex values stay below 16 and NotHex is 0xFF, so one bad digit leaves high bits here.
            bad |= value;
            bits = bits << 4 | value;
        }
        glyph.rows[row] = static_cast<std::uint16_t>(bits);
    }
    if ((bad & 0xF0) != 0)
        return std::nullopt;
    return glyph;
}

} // namespace HexLine
