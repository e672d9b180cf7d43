#pragma once

#include "text/Glyph.h"

#include <string>
#include <vector>

// A glyph's bitmap as rows of 'X' (lit) and '.', top first.
namespace GlyphText {

inline std::vector<std::string> rows(const Glyph& glyph)
{
    std::vector<std::string> rows;
    for (int y = 0; y < glyph.height; ++y) {
        std::string row;
        for (int x = 0; x < glyph.width; ++x)
            row += glyph.dot(x, y) ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

} // namespace GlyphText
