#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

    // Inline: the pattern reader, the generators and the band painter call
    // these once per cell.
    bool cell(int c, int r) const noexcept { return contains(c, r) && cells_[indexOf(c, r)] != 0; }
    void setCell(int c, int r, bool on) noexcept
    {
        if (contains(c, r))
            cells_[indexOf(c, r)] = on ? 1 : 0;
    }
    void toggleCell(int c, int r) noexcept { setCell(c, r, !cell(c, r)); }

    // Sets row r from a text, column 1 first: on for '1', off for any other
    // character; characters past the last column are ignored.
    void setRowFromText(int r, std::string_view dots) noexcept;

    // Switches every cell of the grid off.
    void clear() noexcept;
    // Switches off the 16 cells of column c.
    void clearColumn(int c) noexcept;

    const std::array<std::uint8_t, CellCount>& bytes() const noexcept { return cells_; }

    friend bool operator==(const DotGrid&, const DotGrid&) = default;

private:
    std::array<std::uint8_t, CellCount> cells_{};
};
