#include "text/HexLine.h"

#include <array>
#include <cstdint>
#include <cstring>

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

// The length of the line ending at position at of bytes (LF, CR LF, or
// the end of the bytes), npos when there is none or at is past the end.
std::size_t endingAt(std::string_view bytes, std::size_t at) noexcept
{
    if (at >= bytes.size())
        return at == bytes.size() ? 0 : std::string_view::npos;
    if (bytes[at] == '\n')
        return 1;
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
        return 2;
    return std::string_view::npos;
}

// Whether a line feed lies among the Count bytes, eight at a time: a
// word minus one in each byte borrows into a byte's top bit where that
// byte was zero, and the bytes of a line feed are zero after the XOR. A
// call to memchr per line cost indexing a font twice a read of it.
template <std::size_t Count>
bool hasLineFeed(const char* bytes) noexcept
{
    static_assert(Count % 8 == 0);
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t TopBits = 0x8080808080808080u;
    std::uint64_t zeroBytes = 0;
    for (std::size_t i = 0; i < Count; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        word ^= Ones * '\n';
        zeroBytes |= (word - Ones) & ~word;
    }
    return (zeroBytes & TopBits) != 0;
}

} // namespace

namespace HexLine {

std::optional<Layout> measure(std::string_view bytes) noexcept
{
    const std::size_t colon = colonOf(bytes);
    if (colon == 0)
        return std::nullopt;
    Layout layout;
    unsigned bad = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        const std::uint8_t value = hexValue(bytes[i]);
        bad |= value;
        layout.codePoint = layout.codePoint << 4 | value;
    }
    if ((bad & 0xF0) != 0 || layout.codePoint > MaxCodePoint)
        return std::nullopt;
    layout.digits = colon + 1;
    const std::size_t rest = bytes.size() - layout.digits;
    const char* digits = bytes.data() + layout.digits;
    // The ending is looked at first: at a wide line's 32nd digit it fails
    // without the digits being scanned.
    if (const std::size_t ending = endingAt(bytes, layout.digits + NarrowDigits);
        rest >= NarrowDigits && ending != std::string_view::npos && !hasLineFeed<NarrowDigits>(digits)) {
        layout.digitCount = NarrowDigits;
        layout.length = layout.digits + NarrowDigits + ending;
        return layout;
    }
    if (const std::size_t ending = endingAt(bytes, layout.digits + WideDigits);
        rest >= WideDigits && ending != std::string_view::npos && !hasLineFeed<WideDigits>(digits)) {
        layout.digitCount = WideDigits;
        layout.length = layout.digits + WideDigits + ending;
        return layout;
    }
    return std::nullopt;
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
