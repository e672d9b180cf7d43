#pragma once

#include <cstdint>
#include <vector>

// One character's dots as a font draws it, placed against the pen and the
// baseline: its bitmap's column x lies at column pen + left + x and its
// row y at row baseline - top + y (rows downward). Bitmap and outline
// fonts alike hand their glyphs over in this form, so that one renderer
// places them all.
struct Glyph {
    int advance = 0;  // columns the pen moves on after the glyph
    int left = 0;     // the bitmap's first column, from the pen
    int top = 0;      // rows from the bitmap's top row down to the baseline
    int width = 0;
    int height = 0;
    // width * height dots, row by row from the top, 1 = lit.
    std::vector<std::uint8_t> dots;

    bool dot(int x, int y) const noexcept
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        return dots[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0;
    }

    friend bool operator==(const Glyph&, const Glyph&) = default;
};
