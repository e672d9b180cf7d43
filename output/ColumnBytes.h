#pragma once

#include "model/DotGrid.h"

#include <cstdint>
#include <vector>

// The pattern as the boards' code reads it: for each column, a byte of its
// top half (rows 0..7) and one of its bottom half (rows 8..15), bit 7 the
// half's top row.
struct ColumnBytes {
    std::vector<std::uint8_t> top;
    std::vector<std::uint8_t> bottom;

    // Columns 0..columns-1 of the pattern W = width wide; those at or past
    // W are dark whatever the grid holds there.
    static ColumnBytes fromGrid(const DotGrid& grid, int width, int columns);

    int columns() const noexcept { return int(top.size()); }
};
