#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnRange.h"
#include "model/DotGrid.h"

// The edits that act on a run of whole columns. Each leaves every column
// outside the range as it was, except remove, which moves the columns to
// its right. Ranges are expected inside the grid (ColumnRange::between
// makes them so); cells outside it are refused by the grid anyway.
namespace RangeEdit {

// Switches every dot of the range off.
void clear(DotGrid& grid, ColumnRange range) noexcept;
// Mirrors the range left to right: its first column and its last change
// places, and so on inwards.
void mirror(DotGrid& grid, ColumnRange range) noexcept;
// Mirrors the range top to bottom: rows 1 and 16 change places, and so on.
void flip(DotGrid& grid, ColumnRange range) noexcept;
// Switches every dot of the range to the other state.
void invert(DotGrid& grid, ColumnRange range) noexcept;
// Moves the range one column left; its first column comes back as its last.
void rotateLeft(DotGrid& grid, ColumnRange range) noexcept;
// Moves the range one column right; its last column comes back as its first.
void rotateRight(DotGrid& grid, ColumnRange range) noexcept;
// Takes the range's columns out of a pattern of the given width: the
// columns after it up to the width move left by the range's count, and the
// columns left free at the right end go off. The width stays.
void remove(DotGrid& grid, ColumnRange range, int width) noexcept;

// The range's columns as a block of their own.
ColumnBlock copy(const DotGrid& grid, ColumnRange range);
// Inserts the block at column first of a pattern of the given width: the
// columns from first up to the width move right by the block's count, and
// those pushed past the width are lost. The width stays; the inverse of
// remove when given what remove took out.
void insert(DotGrid& grid, const ColumnBlock& block, int first, int width) noexcept;
// Writes the block's columns over the grid's from column first on; those
// that would pass the grid's end are dropped.
void overwrite(DotGrid& grid, const ColumnBlock& block, int first) noexcept;

} // namespace RangeEdit
