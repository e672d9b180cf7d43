/*
 * Steps from cell to cell, one running error deciding whether column, row or both move.
 */
#include "model/LineWalk.h"

#include <algorithm>
#include <cstdlib>

std::vector<CellPosition> walkLine(CellPosition from, CellPosition to)
{
    // In long long so that no difference of two ints can overflow.
    const long long dx = std::llabs(static_cast<long long>(to.column) - from.column);
    const long long dy = -std::llabs(static_cast<long long>(to.row) - from.row);
    const int stepX = from.column < to.column ? 1 : -1;
    const int stepY = from.row < to.row ? 1 : -1;

    std::vector<CellPosition> cells;
    cells.reserve(std::size_t(std::max(dx, -dy)) + 1);
    long long error = dx + dy;
    CellPosition at = from;
    for (;;) {
        cells.push_back(at);
        if (at == to)
            break;
        // Both tests use this value from before either update, so one pass can step diagonally:
        // (1, 1) to (4, 2) gives (1, 1), (2, 1), (3, 2), (4, 2).
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.row += stepY;
        }
    }
    return cells;
}
