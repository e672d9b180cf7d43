/*
 * Turns one mouse gesture at a time into a range of columns: press starts it, moveTo does nothing
 * without it, and release ends it, while a dragged range stays.
 */
#include "ui/edit/ColumnSelection.h"

#include <cstdlib>

ColumnRange ColumnSelection::range(int width) const noexcept
{
    return selected_.cutTo(width);
}

void ColumnSelection::press(int column, int x) noexcept
{
    pressed_ = true;
    dragging_ = false;
    anchor_ = column;
    pressX_ = x;
}

bool ColumnSelection::moveTo(int column, int x, int width, int dragDistance) noexcept
{
    if (!pressed_)
        return false;
    // With a dragDistance of 10, a press at x 100 starts dragging at 110 or 90; after that, moving
    // back to 100 still updates the range.
    if (!dragging_ && std::abs(x - pressX_) < dragDistance)
        return false;
    dragging_ = true;
    const ColumnRange next = ColumnRange::between(anchor_, column, width);
    if (next == selected_)
        return false;
    selected_ = next;
    return true;
}

bool ColumnSelection::release() noexcept
{
    const bool click = pressed_ && !dragging_;
    pressed_ = false;
    dragging_ = false;
    return click && clear();
}

bool ColumnSelection::clear() noexcept
{
    const bool had = !selected_.empty();
    selected_ = {};
    return had;
}
