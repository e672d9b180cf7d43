#pragma once

#include "model/DotGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A run of whole pattern columns, 16 cells each, made apart from the
// pattern: a rendered text, a converted picture, the clipboard's columns.
// Cells are addressed from 1 like the grid's; access outside is refused
// (reads give off, writes do nothing).
class ColumnBlock {
public:
    ColumnBlock() = default;
    explicit ColumnBlock(int columns) : columns_(columns > 0 ? columns : 0),
        cells_(std::size_t(columns_) * DotGrid::Rows, 0) {}

    int columns() const noexcept { return columns_; }
    bool empty() const noexcept { return columns_ == 0; }

    bool contains(int c, int r) const noexcept
    {
        return c >= 1 && c <= columns_ && r >= 1 && r <= DotGrid::Rows;
    }
    // Column-major like the grid, so the grid's element rule holds.
    bool cell(int c, int r) const noexcept
    {
        return contains(c, r) && cells_[DotGrid::indexOf(c, r)] != 0;
    }
    void setCell(int c, int r, bool on) noexcept
    {
        if (contains(c, r))
            cells_[DotGrid::indexOf(c, r)] = on ? 1 : 0;
    }

    // Adds count empty columns at the right end. Out of line: inlined
    // into a caller whose block has a known size, GCC 12's optimizer
    // warned of a copy past the old cells that reallocation never makes.
    void appendEmpty(int count);

    friend bool operator==(const ColumnBlock&, const ColumnBlock&) = default;

private:
    int columns_ = 0;
    std::vector<std::uint8_t> cells_;
};
