/*
 * Turns the grid's rows into assembler data lines, in binary or hexadecimal. Both generators take
 * whole bytes from left to right, row by row, and share one routine for the line frame. Binary
 * lines follow the rows, while hexadecimal lines are filled from a continuous stream of row bytes.
 */
#include "output/DataText.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";
constexpr int MaxIntPower = std::numeric_limits<int>::digits - 1;

// Whole bytes per row that the grid can back.
int bytesPerRow(int width) noexcept
{
    // Width 20 gives 2 bytes and its last 4 columns are left out; a negative width gives none.
    return std::clamp(width / 8, 0, DotGrid::Columns / 8);
}

void appendLine(std::string& text, std::string_view directive, std::string_view values,
                std::string_view lead = {})
{
    text += '\t';
    text += directive;
    text += '\t';
    text += lead;
    text += values;
    text += "\t;\r\n";
}

void appendHexValue(std::string& line, int value)
{
    line += HexDigits[(value >> 4) & 0xF];
    line += HexDigits[value & 0xF];
}

} // namespace

int PowerOfTwo(int n)
{
    // Checked before the loop, because doubling past the largest int would be undefined behaviour.
    if (n > MaxIntPower)
        throw std::out_of_range("2 to the power " + std::to_string(n) + " does not fit an int");
    int result = 1;
    for (int i = 0; i < n; ++i)
        result *= 2;
    return result;
}

int RowByte(const DotGrid& grid, int row, int byteIndex) noexcept
{
    int value = 0;
    // Columns 1 and 8 on give 128 + 1 = 129. The exponent stays within 0..7, so PowerOfTwo cannot
    // throw out of this noexcept function.
    for (int j = 1; j <= 8; ++j)
        if (grid.cell((byteIndex - 1) * 8 + j, row))
            value += PowerOfTwo(8 - j);
    return value;
}

void MakeBinaryText(std::string& text, const DotGrid& grid, int width, std::string_view directive)
{
    const int n = bytesPerRow(width);
    std::string values;
    // A byte takes at most 11 characters: the comma, "0b" and eight digits.
    values.reserve(std::size_t(n) * 11);
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        values.clear();
        for (int i = 1; i <= n; ++i) {
            values += i == 1 ? "0b" : ",0b";
            for (int j = 1; j <= 8; ++j)
                values += grid.cell((i - 1) * 8 + j, r) ? '1' : '0';
        }
        appendLine(text, directive, values);
    }
}

void MakeHexText(std::string& text, const DotGrid& grid, int width, std::string_view directive,
                 int bytesPerLine)
{
    if (bytesPerLine < 1)
        throw std::invalid_argument("a hex line needs at least one value");
    const int n = bytesPerRow(width);
    // The pending line holds the values without the first one's "$", which
    // is added when the line is emitted; it carries across row ends.
    std::string pending;
    int count = 0;
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        for (int i = 1; i <= n; ++i) {
            const int value = RowByte(grid, r, i);
            // A full line is written only when another value arrives. At width 16 and 16 values
            // per line, the 32 values make two lines, the second written after the loops.
            if (count >= bytesPerLine) {
                appendLine(text, directive, pending, "$");
                pending.clear();
                count = 0;
            } else if (count > 0) {
                pending += ",$";
            }
            appendHexValue(pending, value);
            ++count;
        }
    }
    appendLine(text, directive, pending, "$");
}
