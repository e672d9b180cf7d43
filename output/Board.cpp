/*
 * Keeps the table of known boards and turns names such as "p10:4" into a table entry and a unit
 * count, and back again. parseBoard, boardTypes and boardNames all read the one table, so a new
 * entry reaches each of them. A parsed Board points into that table, which lives as long as the
 * program, and comparing two boards compares those pointers.
 */
#include "output/Board.h"

#include <algorithm>
#include <charconv>

namespace Boards {

namespace {

constexpr BoardType Types[] = {
    {"max7219-fc16", Family::Max7219Fc16, 8, 32, 16, true},
    {"max7219-generic", Family::Max7219Generic, 8, 32, 16, true},
    {"p10", Family::P10, 32, 8, 16, true},
    {"ssd1306-128x64", Family::Ssd1306, 128, 0, 64, false},
    {"ssd1306-128x32", Family::Ssd1306, 128, 0, 32, false},
    {"ssd1306-128x16", Family::Ssd1306, 128, 0, 16, false},
    {"ssd1306-96x16", Family::Ssd1306, 96, 0, 16, false},
};

std::string typeName(const BoardType& type)
{
    return std::string(type.name) + (type.maxUnits > 0 ? ":N" : "");
}

// The count after ':' as a number in 1..maxUnits; nothing else (no sign, no
// blanks, no leading '+') reads as one.
std::optional<int> unitCount(std::string_view digits, int maxUnits)
{
    int value = 0;
    // from_chars takes no leading '+' or blank but does accept '-', so "-1" is parsed and then
    // refused by the lower limit. The end check refuses "4x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 1 ||
        value > maxUnits)
        return std::nullopt;
    return value;
}

} // namespace

std::string Board::name() const
{
    std::string text(type->name);
    if (type->maxUnits > 0) {
        text += ':';
        text += std::to_string(units);
    }
    return text;
}

int Board::paddedColumns(int width) const noexcept
{
    if (type->maxUnits == 0)
        return visible();
    const int unit = type->unitColumns;
    // Adding unit - 1 before the division rounds up. For "p10:2", which shows 64 columns, a width
    // of 70 gives 101 / 32 = 3 units, or 96 columns; a width of 20 gives 32, so the visible 64
    // wins.
    return std::max(visible(), (width + unit - 1) / unit * unit);
}

BoardParse parseBoard(std::string_view text)
{
    const auto colon = text.find(':');
    // Without a colon the count is npos and the whole text is the name.
    const std::string_view name = text.substr(0, colon);
    for (const BoardType& type : Types) {
        if (type.name != name)
            continue;
        if (type.maxUnits == 0) {
            // Even a bare trailing colon is refused for a fixed size.
            if (colon != std::string_view::npos)
                return {std::nullopt, "board " + std::string(name) + " takes no count: " + std::string(text)};
            return {Board{&type, 1}, {}};
        }
        // A missing count and a bad one both end up empty and share one message.
        const auto units = colon == std::string_view::npos ? std::nullopt
                                                           : unitCount(text.substr(colon + 1), type.maxUnits);
        if (!units)
            return {std::nullopt, "board " + std::string(name) + " needs a count N of 1.." +
                                      std::to_string(type.maxUnits) + " (" + typeName(type) +
                                      "): " + std::string(text)};
        return {Board{&type, *units}, {}};
    }
    return {std::nullopt, "unknown board " + std::string(text) + " (one of " + boardNames() + ")"};
}

std::span<const BoardType> boardTypes() noexcept
{
    return Types;
}

std::string boardNames()
{
    std::string names;
    for (const BoardType& type : Types) {
        if (!names.empty())
            names += '|';
        names += typeName(type);
    }
    return names;
}

} // namespace Boards
