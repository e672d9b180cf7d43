#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// How the export texts spell values and break them into lines. The export
// texts are written into a buffer sized beforehand: each writer puts its
// characters at out and returns the position after them.
namespace ValueText {

inline constexpr std::size_t BinarySize = 10;
inline constexpr std::size_t HexDigitsSize = 2;

// "0b" and the eight binary digits, bit 7 first.
char* writeBinary(char* out, std::uint8_t value) noexcept;
// The two upper-case hex digits.
char* writeHexDigits(char* out, std::uint8_t value) noexcept;

inline char* write(char* out, std::string_view text) noexcept
{
    return std::copy(text.begin(), text.end(), out);
}

// Calls line(values) for each run of up to perLine consecutive values, in
// order; the last run holds what remains.
template <class Line>
void forEachLine(std::span<const std::uint8_t> values, int perLine, Line&& line)
{
    const std::size_t step = std::size_t(perLine);
    for (std::size_t first = 0; first < values.size(); first += step)
        line(values.subspan(first, std::min(step, values.size() - first)));
}

// Lines of the values with perLine of them each.
inline std::size_t lineCount(std::size_t values, int perLine) noexcept
{
    return (values + std::size_t(perLine) - 1) / std::size_t(perLine);
}

} // namespace ValueText
