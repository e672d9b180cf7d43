#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The on/off state of every LED dot: 16 rows by 2048 columns, one byte per
// cell, column-major so that the 16 cells of a column are consecutive.
// Cells are addressed from 1: column c in 1..Columns, row r in 1..Rows.
// Every access outside the grid is refused (reads give off, writes do
// nothing), so no caller can reach memory beyond it.
class DotGrid {
public:
    static constexpr int Rows = 16;
    static constexpr int Columns = 2048;
    static constexpr std::size_t CellCount = std::size_t{Rows} * Columns;

    static constexpr bool contains(int c, int r) noexcept
    {
        return c >= 1 && c <= Columns && r >= 1 && r <= Rows;
    }
    // Element of cell (c, r) in the column-major block.
    static constexpr std::size_t indexOf(int c, int r) noexcept
    {
        return std::size_t(c - 1) * Rows + std::size_t(r - 1);
    }

    bool cell(int c, int r) const noexcept;
    void setCell(int c, int r, bool on) noexcept;
    void toggleCell(int c, int r) noexcept;

    // Switches every cell of the grid off.
    void clear() noexcept;
    // Switches off the 16 cells of column c.
    void clearColumn(int c) noexcept;

    const std::array<std::uint8_t, CellCount>& bytes() const noexcept { return cells_; }

    friend bool operator==(const DotGrid&, const DotGrid&) = default;

private:
    std::array<std::uint8_t, CellCount> cells_{};
};
