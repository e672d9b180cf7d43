#pragma once

#include "model/DotGrid.h"

#include <cstdint>
#include <vector>

// The bitmap a HUB12 ("P10") display of 32x16 panels side by side is
// driven from, in the order DMD2 keeps it: rows 0..15, each row's bytes
// from the left, bit 7 the byte's leftmost column, and a 0 bit lights the
// LED.
namespace P10Bitmap {

// Columns 1..width of the grid, dark past width up to `columns` (a
// multiple of 8, the board's padded columns): 16 x columns / 8 bytes.
std::vector<std::uint8_t> make(const DotGrid& grid, int width, int columns);

} // namespace P10Bitmap
