#pragma once

#include "model/RecordedCell.h"

#include <optional>

// Where a block of columns made apart from the pattern (a text, a picture,
// the clipboard's columns) goes, and what that does to the width. The
// pattern is columns 1..width; a block of count columns is placed at
// column `at`:
// - Insert: the block takes columns at..at+count-1 and every column from
//   `at` on moves right by count;
// - Overwrite: the block replaces the cells of columns at..at+count-1, all
//   16 rows, lit and unlit.
// The width grows, when the pattern's new end lies past it, to the next
// multiple of 8 that holds that end. A placement whose end would pass the
// last grid column is refused as a whole: nothing is silently lost.
namespace ColumnPlacement {

enum class Mode { Insert, Overwrite };

// The column a block goes to: the recorded cell's, column 1 when none is
// recorded.
int targetColumn(const RecordedCell& recorded) noexcept;

// The most columns a block may have at `at` without the pattern passing
// the last grid column; 0 when none fit.
int room(int width, int at, Mode mode) noexcept;

// The width after the placement, or none when it is refused.
std::optional<int> widthAfter(int width, int at, int count, Mode mode) noexcept;

} // namespace ColumnPlacement
