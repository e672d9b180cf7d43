#include "text/HexLine.h"

#include <cstdint>

namespace HexLine {

std::optional<Layout> measure(std::string_view bytes, std::size_t lineFeed) noexcept
{
    Layout layout;
    if (!Parse::readCodePoint(bytes, layout))
        return std::nullopt;
    // The digits run to the line's end, before a CR that the line feed
    // follows; the file's last line may end without either.
    const bool fed = lineFeed != std::string_view::npos;
    const std::size_t end = fed ? lineFeed : bytes.size();
    if (end < layout.digits)
        return std::nullopt;
    const bool carriageReturn = fed && end > layout.digits && bytes[end - 1] == '\r';
    const std::size_t digitCount = end - layout.digits - (carriageReturn ? 1 : 0);
    if (digitCount != NarrowDigits && digitCount != WideDigits)
        return std::nullopt;
    layout.digitCount = digitCount;
    layout.length = end + (fed ? 1 : 0);
    return layout;
}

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
