/*
 * Turns client pixels into cells, dot corners, readout text and visible ranges, all from the dot
 * size that bandGeometry derives. Hit tests give 1-based cells, while the readout and the ranges
 * count from 0.
 */
#include "ui/band/GridGeometry.h"

#include <algorithm>

namespace Grid {

Geometry bandGeometry(int clientHeight, int panelHeight, int scrollBarHeight,
                      int statusBarHeight) noexcept
{
    Geometry g;
    g.top = panelHeight;
    g.height = clientHeight - (panelHeight + scrollBarHeight + statusBarHeight);
    // The remainder stays below the last row: with 16 rows, height 130 gives size 8 and 2 spare
    // pixels, which hitTest rejects as row 17.
    g.dotSize = g.height / DotGrid::Rows;
    return g;
}

std::optional<Cell> hitTest(int x, int y, const Geometry& geometry, int scrollPosition,
                            int width) noexcept
{
    // Negative offsets go first, since truncation would turn x = -3 into column 1.
    if (geometry.dotSize <= 0 || x < 0 || y < geometry.top)
        return std::nullopt;
    const Cell cell{x / geometry.dotSize + 1 + scrollPosition,
                    (y - geometry.top) / geometry.dotSize + 1};
    if (cell.row > DotGrid::Rows || cell.column > width)
        return std::nullopt;
    return cell;
}

int dotLeft(int x, int dotSize) noexcept
{
    return dotSize <= 0 ? 0 : (x / dotSize) * dotSize;
}

int dotTop(int row, const Geometry& geometry) noexcept
{
    return (row - 1) * geometry.dotSize + geometry.top;
}

std::optional<std::string> readout(int x, int y, const Geometry& geometry, int scrollPosition,
                                   int width)
{
    if (geometry.dotSize <= 0)
        return std::nullopt;
    // With size 8 and scroll 10, x = 20 gives 100 / 8 = 12, where hitTest says column 13.
    const int c = (x + scrollPosition * geometry.dotSize) / geometry.dotSize;
    const int r = (y - geometry.top) / geometry.dotSize;
    if (r > DotGrid::Rows - 1 || c >= width)
        return std::nullopt;
    return "X : " + std::to_string(c) + "  Y : " + std::to_string(r);
}

ColumnRange visibleColumns(int left, int right, int dotSize, int scrollPosition,
                           int width) noexcept
{
    const int shown = width - scrollPosition;
    if (dotSize <= 0 || shown <= 0 || right < 0 || right < left)
        return {};
    // An area right of the pattern comes out empty: size 10, x 50..79 and 3 columns shown give
    // 5..2.
    return {std::max(left, 0) / dotSize, std::min(right / dotSize, shown - 1)};
}

ColumnRange visibleRows(int top, int bottom, const Geometry& geometry) noexcept
{
    const int size = geometry.dotSize;
    if (size <= 0 || bottom < geometry.top || bottom < top)
        return {};
    const int first = std::max(top - geometry.top, 0) / size;
    const int last = std::min((bottom - geometry.top) / size, DotGrid::Rows - 1);
    return {first, last};
}

} // namespace Grid
