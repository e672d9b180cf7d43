#pragma once

#include "model/DotGrid.h"

// The hand edits of a pattern. Each takes the cell the last press recorded;
// a column or row that names no grid cell (0, 0 when nothing is recorded)
// leaves the grid untouched.
namespace Edit {

// Switches cell (c, r) between on and off.
void toggle(DotGrid& grid, int c, int r) noexcept;

// Column c: rows 1..y-1 take what rows 2..y held, row y goes off; row 1's
// dot is lost.
void insertAbove(DotGrid& grid, int c, int y) noexcept;

// Column c: rows y+1..16 take what rows y..15 held, row y goes off; row 16's
// dot is lost.
void insertBelow(DotGrid& grid, int c, int y) noexcept;

// Inserts one empty column at c within a pattern of the given width: columns
// c..width-1 move right by one, column width's dots are lost, column c goes
// off. With c beyond the width only column c is cleared.
void insertColumn(DotGrid& grid, int c, int row, int width) noexcept;

// Inserts eight empty columns at c. widenedWidth is the width after the
// caller widened the pattern by 8 (and clamped it): columns c..widenedWidth-8
// move right by eight, what passes widenedWidth is lost, and columns c..c+7
// go off (those inside the grid), also when c lies beyond widenedWidth.
void insertEightColumns(DotGrid& grid, int c, int row, int widenedWidth) noexcept;

} // namespace Edit
