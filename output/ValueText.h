#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// How the export texts spell values and break them into lines.
namespace ValueText {

// "0b" and the eight binary digits, bit 7 first.
void appendBinary(std::string& text, std::uint8_t value);
// The two upper-case hex digits.
void appendHexDigits(std::string& text, std::uint8_t value);

// Calls line(values) for each run of up to perLine consecutive values, in
// order; the last run holds what remains.
template <class Line>
void forEachLine(std::span<const std::uint8_t> values, int perLine, Line&& line)
{
    const std::size_t step = std::size_t(perLine);
    for (std::size_t first = 0; first < values.size(); first += step)
        line(values.subspan(first, std::min(step, values.size() - first)));
}

} // namespace ValueText
