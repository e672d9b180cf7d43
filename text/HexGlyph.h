#pragma once

#include "model/DotGrid.h"

#include <array>
#include <cstdint>

// One glyph of a .hex font: 8 or 16 dots wide and DotGrid::Rows high.
// Row 1 is the top; in each row's bits the leftmost dot is the most
// significant of the glyph's width.
struct HexGlyph {
    int width = 8;
    std::array<std::uint16_t, DotGrid::Rows> rows{};

    // Dot (column, row), both from 1; off outside the glyph.
    bool dot(int column, int row) const noexcept
    {
        if (column < 1 || column > width || row < 1 || row > DotGrid::Rows)
            return false;
        return (rows[std::size_t(row - 1)] >> (width - column) & 1u) != 0;
    }

    friend bool operator==(const HexGlyph&, const HexGlyph&) = default;
};
