#include "model/ColumnPlacement.h"

#include "model/DotGrid.h"
#include "model/Width.h"

#include <algorithm>

namespace ColumnPlacement {

namespace {

// The last column of the pattern after the placement; `at` may lie beyond
// the width (a pattern narrowed after the cell was recorded). An insert
// pushes the pattern's own end right; an overwrite ends where the pattern
// or the block ends, whichever lies further right.
int endColumn(int width, int at, int count, Mode mode) noexcept
{
    if (mode == Mode::Insert)
        return std::max(width, at - 1) + count;
    return std::max(width, at + count - 1);
}

} // namespace

int targetColumn(const RecordedCell& recorded) noexcept
{
    return recorded.ClickX >= 1 ? recorded.ClickX : 1;
}

int room(int width, int at, Mode mode) noexcept
{
    const int free = mode == Mode::Insert ? DotGrid::Columns - std::max(width, at - 1)
                                          : DotGrid::Columns - at + 1;
    return std::max(free, 0);
}

std::optional<int> widthAfter(int width, int at, int count, Mode mode) noexcept
{
    if (at < 1 || count < 0 || count > room(width, at, mode))
        return std::nullopt;
    const int end = endColumn(width, at, count, mode);
    if (end <= width)
        return width;
    const int step = Width::Step;
    return std::min((end + step - 1) / step * step, Width::Max);
}

} // namespace ColumnPlacement
