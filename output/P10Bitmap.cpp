/*
 * Packs the grid's dots eight columns to a byte, starting each byte all dark and clearing a bit
 * per lit dot.
 */
#include "output/P10Bitmap.h"

namespace P10Bitmap {

std::vector<std::uint8_t> make(const DotGrid& grid, int width, int columns)
{
    const int bytesPerRow = columns / 8;
    std::vector<std::uint8_t> bitmap;
    bitmap.reserve(std::size_t(bytesPerRow) * DotGrid::Rows);
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int i = 0; i < bytesPerRow; ++i) {
            unsigned value = 0xFF;
            for (int k = 0; k < 8; ++k) {
                // Grid columns count from 1: i = 1, k = 2 is column 11, held in bit 5 (0x20).
                const int c = 8 * i + k + 1;
                if (c <= width && grid.cell(c, r))
                    value &= ~(0x80u >> k);
            }
            bitmap.push_back(std::uint8_t(value));
        }
    return bitmap;
}

} // namespace P10Bitmap
