#pragma once

#include "model/ColumnBlock.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Column blocks written as text: 'X' an on dot, '.' an off dot.
namespace BlockText {

// Row r of the block, column 1 first.
inline std::string row(const ColumnBlock& block, int r)
{
    std::string text;
    for (int c = 1; c <= block.columns(); ++c)
        text += block.cell(c, r) ? 'X' : '.';
    return text;
}

// Rows 1..16 of the block's column c.
inline std::string column(const ColumnBlock& block, int c)
{
    std::string text;
    for (int r = 1; r <= DotGrid::Rows; ++r)
        text += block.cell(c, r) ? 'X' : '.';
    return text;
}

// A block of the given columns whose rows 1, 2, ... are given, column 1
// first; every other cell off.
inline ColumnBlock fromRows(int columns, std::initializer_list<std::string_view> rows)
{
    ColumnBlock block(columns);
    int r = 1;
    for (const std::string_view dots : rows) {
        int c = 1;
        for (const char ch : dots)
            block.setCell(c++, r, ch == 'X');
        ++r;
    }
    return block;
}

} // namespace BlockText
