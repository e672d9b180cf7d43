#pragma once

#include "model/ColumnBlock.h"
#include "model/DotGrid.h"

#include <optional>

// A pattern made of one block of columns alone (a text, a picture, copied
// columns): the block from column 1, as wide as overwriting it at column 1
// of the narrowest pattern makes it, which is its columns rounded up to a
// multiple of 8 and at least 8.
namespace BlockPattern {

// The pattern's width for a block of this many columns; none when the
// block is wider than the grid.
std::optional<int> width(int columns) noexcept;

// Writes the block from column 1 of the grid and returns the pattern's
// width; none, with the grid untouched, when the block is wider than the
// grid.
std::optional<int> write(DotGrid& grid, const ColumnBlock& block) noexcept;

} // namespace BlockPattern
