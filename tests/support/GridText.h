#pragma once

#include "model/DotGrid.h"

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

// Test boards written as text: 'X' is an on dot, '.' an off dot; blanks
// between groups of eight are skipped.
namespace GridText {

// Sets row r (1-based) from the text starting at column 1.
inline void setRow(DotGrid& grid, int r, std::string_view dots)
{
    int c = 1;
    for (char ch : dots) {
        if (ch == ' ')
            continue;
        grid.setCell(c++, r, ch == 'X');
    }
}

// A grid whose rows 1, 2, ... are given; every other cell off.
inline DotGrid fromRows(std::initializer_list<std::string_view> rows)
{
    DotGrid grid;
    int r = 1;
    for (auto row : rows)
        setRow(grid, r++, row);
    return grid;
}

// Every cell of the grid on with a chance of one in oneIn, the same for
// the same seed.
inline DotGrid random(unsigned seed, unsigned oneIn = 2)
{
    std::mt19937 generator(seed);
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, generator() % oneIn == 0);
    return grid;
}

// Columns first..last of row r as 'X' and '.'.
inline std::string row(const DotGrid& grid, int r, int first, int last)
{
    std::string text;
    for (int c = first; c <= last; ++c)
        text += grid.cell(c, r) ? 'X' : '.';
    return text;
}

// Rows 1..16 of column c as 'X' and '.'.
inline std::string column(const DotGrid& grid, int c)
{
    std::string text;
    for (int r = 1; r <= DotGrid::Rows; ++r)
        text += grid.cell(c, r) ? 'X' : '.';
    return text;
}

inline void setColumn(DotGrid& grid, int c, std::string_view dots)
{
    int r = 1;
    for (char ch : dots) {
        if (ch == ' ')
            continue;
        grid.setCell(c, r++, ch == 'X');
    }
}

inline std::string withoutBlanks(std::string_view text)
{
    std::string result;
    for (char ch : text)
        if (ch != ' ')
            result += ch;
    return result;
}

} // namespace GridText
