/*
 * Packs each grid column into two bytes by reading eight cells downward, from row 1 and from row
 * 9.
 */
#include "output/ColumnBytes.h"

namespace {

std::uint8_t halfByte(const DotGrid& grid, int column, int firstRow)
{
    unsigned value = 0;
    // With only the first and third cells on, the value is 0x80 + 0x20 = 0xA0.
    for (int k = 0; k < 8; ++k)
        value |= unsigned(grid.cell(column, firstRow + k)) << (7 - k);
    return std::uint8_t(value);
}

} // namespace

ColumnBytes ColumnBytes::fromGrid(const DotGrid& grid, int width, int columns)
{
    ColumnBytes bytes;
    bytes.top.assign(std::size_t(columns), 0);
    bytes.bottom.assign(std::size_t(columns), 0);
    for (int x = 0; x < columns && x < width; ++x) {
        bytes.top[std::size_t(x)] = halfByte(grid, x + 1, 1);
        bytes.bottom[std::size_t(x)] = halfByte(grid, x + 1, 9);
    }
    return bytes;
}
