#include "model/PushedOffDots.h"

#include <algorithm>

namespace PushedOffDots {

ColumnRange columns(int column, int inserted, int widthBefore, int widthAfter) noexcept
{
    if (column < 1 || column > DotGrid::Columns)
        return {};
    // A column d moves to d + inserted, so it survives only while that lies
    // within the new width; from the insert point on, everything past that
    // bound is lost, the inserted columns themselves included when nothing
    // can move.
    const int first = std::max(column, widthAfter - inserted + 1);
    const int last = std::min(widthBefore, DotGrid::Columns);
    return {first, last};
}

int count(const DotGrid& before, int column, int inserted, int widthBefore, int widthAfter) noexcept
{
    const ColumnRange lost = columns(column, inserted, widthBefore, widthAfter);
    int lit = 0;
    for (int c = lost.first; c <= lost.last; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            lit += before.cell(c, r) ? 1 : 0;
    return lit;
}

} // namespace PushedOffDots
