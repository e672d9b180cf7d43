#pragma once

#include "text/ByteMasks.h"
#include "text/HexGlyph.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// One line of a .hex font: "CODEPOINT:DIGITS", the code point in 4 to 6
// hex digits, then 32 hex digits for an 8-wide glyph or 64 for a 16-wide
// one, 2 or 4 digits per row with the top row first; either case of the
// letters is read. The line ends in LF or CR LF, the file's last line may
// also end with the file.
namespace HexLine {

inline constexpr char32_t MaxCodePoint = 0x10FFFF;
inline constexpr std::size_t MinCodePointDigits = 4;
inline constexpr std::size_t MaxCodePointDigits = 6;
inline constexpr std::size_t NarrowDigits = 32;
inline constexpr std::size_t WideDigits = 64;

struct Layout {
    char32_t codePoint = 0;
    std::size_t digits = 0;      // where the digits start
    std::size_t digitCount = 0;  // NarrowDigits or WideDigits
    std::size_t length = 0;      // with the line ending
};

// The layout of the line that starts bytes: its code point, the colon, and
// its line ending right after 32 or 64 more bytes. Nothing when the line
// has another layout. The glyph digits are not looked at; decode() checks
// them, so that indexing a font costs little more than reading it.
std::optional<Layout> measure(std::string_view bytes) noexcept;

// The glyph of 32 or 64 digits; nothing when one of them is not a hex digit.
std::optional<HexGlyph> decode(std::string_view digits) noexcept;

// Inline below: indexing a font measures each of its lines.
namespace Parse {

inline constexpr std::uint8_t NotHex = 0xFF;

// The value of each byte as a hex digit, NotHex for any other byte.
inline constexpr std::array<std::uint8_t, 256> HexValues = [] {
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

inline std::uint8_t hexValue(char ch) noexcept
{
    return HexValues[static_cast<unsigned char>(ch)];
}

// The position of the colon after the code point, or 0 when it is not
// where a code point of 4 to 6 digits ends. Unrolled: it runs once per
// line of a font while indexing.
inline std::size_t colonOf(std::string_view bytes) noexcept
{
    static_assert(MinCodePointDigits == 4 && MaxCodePointDigits == 6);
    const std::size_t size = bytes.size();
    return size > 4 && bytes[4] == ':' ? 4 : size > 5 && bytes[5] == ':' ? 5 : size > 6 && bytes[6] == ':' ? 6 : 0;
}

// The code point before the colon and where the digits start, into
// layout; false when the line does not start so.
inline bool readCodePoint(std::string_view bytes, Layout& layout) noexcept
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
    return (bad & 0xF0) == 0 && layout.codePoint <= MaxCodePoint;
}

} // namespace Parse

inline std::optional<Layout> measure(std::string_view bytes) noexcept
{
    Layout layout;
    if (!Parse::readCodePoint(bytes, layout))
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

} // namespace HexLine
