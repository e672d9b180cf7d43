#pragma once

// A place in cell units, 1-based like the grid's cells; it may lie outside
// the grid, as the pointer does when it leaves the band during a drag.
struct CellPosition {
    int column = 0;
    int row = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};
