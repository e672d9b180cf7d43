#pragma once

#include "model/ColumnBlock.h"

#include <string>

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

} // namespace BlockText
