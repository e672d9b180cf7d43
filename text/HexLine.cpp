#include "text/HexLine.h"

#include "text/ByteMasks.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::uint8_t NotHex = 0xFF;

// The value of each byte as a hex digit, NotHex for any other byte.
constexpr std::array<std::uint8_t, 256> HexValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotHex);
    for (int i = 0; i < 10; ++i)
        values[std::size_t('0' + i)] = std::uint8_t(i);
    for (int i = 0; i < 6; ++i) {
        values[std::size_t('A' + i)] = std::uint8_t(10 + i);
        values[std::size_t('a' + i)] = std::uint8_t(10 + i);
    }
    return values;
}();

std::uint8_t hexValue(char ch) noexcept
{
    return HexValues[static_cast<unsigned char>(ch)];
}

// The position of the colon after the code point, or 0 when it is not
// where a code point of 4 to 6 digits ends. Unrolled: it runs once per
// line of a font while indexing.
std::size_t colonOf(std::string_view bytes) noexcept
{
    static_assert(HexLine::MinCodePointDigits == 4 && HexLine::MaxCodePointDigits == 6);
    const std::size_t size = bytes.size();
    return size > 4 && bytes[4] == ':' ? 4 : size > 5 && bytes[5] == ':' ? 5 : size > 6 && bytes[6] == ':' ? 6 : 0;
}

// The code point before the colon and where the digits start, into
// layout; false when the line does not start so.
bool readCodePoint(std::string_view bytes, HexLine::Layout& layout) noexcept
{
    const std::size_t colon = colonOf(bytes);
    if (colon == 0)
        return false;
    unsigned bad = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        const std::uint8_t value = hexValue(bytes[i]);
        bad |= value;
        layout.codePoint = layout.codePoint << 4 | value;
    }
    layout.digits = colon + 1;
    return (bad & 0xF0) == 0 && layout.codePoint <= HexLine::MaxCodePoint;
}

} // namespace

namespace HexLine {

std::optional<Layout> measure(std::string_view bytes) noexcept
{
    Layout layout;
    if (!readCodePoint(bytes, layout))
        return std::nullopt;
    // The line ends right after 32 or 64 digits; the line feed is looked
    // for only where it must be, and then the digits are checked to hold
    // none, sixteen bytes at a time.
    for (const std::size_t count : {NarrowDigits, WideDigits}) {
        const std::size_t end = layout.digits + count;
        if (end > bytes.size())
            break;
        std::size_t ending = 0;
        if (end < bytes.size()) {
            ending = bytes[end] == '\n' ? 1 : bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 0;
            if (ending == 0)
                continue;
        }
        const char* first = bytes.data() + layout.digits;
        const bool fed = count == NarrowDigits ? ByteMasks::contains<NarrowDigits>(first, '\n')
                                               : ByteMasks::contains<WideDigits>(first, '\n');
        if (fed)
            break;
        layout.digitCount = count;
        layout.length = end + ending;
        return layout;
    }
    return std::nullopt;
}

std::optional<Layout> measure(std::string_view bytes, std::size_t lineFeed) noexcept
{
    Layout layout;
    if (!readCodePoint(bytes, layout))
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
            const std::uint8_t value = hexValue(digits[row * perRow + i]);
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
