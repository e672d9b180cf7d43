#pragma once

#include "model/DotGrid.h"

#include <optional>
#include <string>

// The arithmetic of the grid band, in pixels of the window's client area
// (origin top-left, y downward). Divisions truncate toward zero like the
// rest of the editor's integer arithmetic. Screen column k of the band
// shows pattern column p + 1 + k, p being the scroll position.
namespace Grid {

struct Geometry {
    int top = 0;     // y of the band's top edge
    int height = 0;  // the band's height
    int dotSize = 0; // side of one dot's square; below 1 the band shows no dots

    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// The band is what the panel above and the scroll bar and status bar below
// leave of the client area.
Geometry bandGeometry(int clientHeight, int panelHeight, int scrollBarHeight,
                      int statusBarHeight) noexcept;

struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell under client point (x, y), or none when the point is off the
// pattern: below row 16, right of column width, above or left of the band
// (reachable while a held button keeps the mouse grabbed), or on a band too
// low to hold dots.
std::optional<Cell> hitTest(int x, int y, const Geometry& geometry, int scrollPosition,
                            int width) noexcept;

// Top-left corner of the square that holds the dot under client x in the
// given row (1-based).
int dotLeft(int x, int dotSize) noexcept;
int dotTop(int row, const Geometry& geometry) noexcept;

// The status-bar readout for client point (x, y): "X : c  Y : r" with the
// 0-based pattern column and row, or none when the point lies right of the
// pattern or below row 16 (the readout then keeps its text). Points above
// or left of the band still give a readout, with 0 or negative numbers.
std::optional<std::string> readout(int x, int y, const Geometry& geometry, int scrollPosition,
                                   int width);

// The screen columns k = first..last (inclusive) whose squares meet the
// client x range left..right (inclusive) and that show a pattern column,
// i.e. p + 1 + k <= width. Empty (first > last) when none does.
struct ColumnRange {
    int first = 0;
    int last = -1;

    bool empty() const noexcept { return first > last; }
    friend bool operator==(const ColumnRange&, const ColumnRange&) = default;
};
ColumnRange visibleColumns(int left, int right, int dotSize, int scrollPosition,
                           int width) noexcept;

// The rows i = first..last (0-based screen rows) whose squares meet the
// client y range top..bottom (inclusive).
ColumnRange visibleRows(int top, int bottom, const Geometry& geometry) noexcept;

} // namespace Grid
