#pragma once

#include "model/CellPosition.h"

#include <vector>

// The cells of the straight line from one cell to another, both included,
// each next to the one before it (sideways or diagonally), so that a line
// drawn with them has no gaps: Bresenham's walk, which steps once per
// column along a flat line and once per row along a steep one.
std::vector<CellPosition> walkLine(CellPosition from, CellPosition to);
