#pragma once

#include "model/ColumnRange.h"
#include "model/DotGrid.h"

// What an insert of empty columns pushes past the right end of the
// pattern. Only the pattern's own columns count: columns beyond the width
// were hidden before the insert, so losing them loses nothing the user saw.
namespace PushedOffDots {

// The pattern columns (of the width before) whose dots an insert of
// `inserted` columns at `column` destroys, the width going from
// widthBefore to widthAfter; empty when column names no column.
ColumnRange columns(int column, int inserted, int widthBefore, int widthAfter) noexcept;

// The lit dots among those columns.
int count(const DotGrid& before, int column, int inserted, int widthBefore, int widthAfter) noexcept;

} // namespace PushedOffDots
