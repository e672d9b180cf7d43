#pragma once

#include "model/DotGrid.h"

#include <array>
#include <cstdint>

// The 16 cells of one column as kept by the undo records.
namespace ColumnCells {

using Cells = std::array<std::uint8_t, DotGrid::Rows>;

inline Cells read(const DotGrid& grid, int c) noexcept
{
    Cells cells{};
    for (int r = 1; r <= DotGrid::Rows; ++r)
        cells[std::size_t(r - 1)] = grid.cell(c, r) ? 1 : 0;
    return cells;
}

inline void write(DotGrid& grid, int c, const std::uint8_t* cells) noexcept
{
    for (int r = 1; r <= DotGrid::Rows; ++r)
        grid.setCell(c, r, cells[r - 1] != 0);
}

} // namespace ColumnCells
