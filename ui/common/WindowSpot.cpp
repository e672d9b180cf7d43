#include "ui/common/WindowSpot.h"

#include <algorithm>

namespace {

bool overlap(const WindowSpot::Box& a, const WindowSpot::Box& b) noexcept
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Moves the box into the screen, its top-left corner winning when it is
// larger than the screen.
WindowSpot::Box keptInside(WindowSpot::Box box, const WindowSpot::Box& screen) noexcept
{
    box.x = std::max(std::min(box.x, screen.x + screen.width - box.width), screen.x);
    box.y = std::max(std::min(box.y, screen.y + screen.height - box.height), screen.y);
    return box;
}

} // namespace

WindowSpot::Box WindowSpot::beside(const Box& main, int width, int height, const Box& screen) noexcept
{
    const Box candidates[] = {
        {main.x + main.width, main.y, width, height},  // right
        {main.x - width, main.y, width, height},       // left
        {main.x, main.y + main.height, width, height}, // below
        {main.x, main.y - height, width, height},      // above
    };
    for (const Box& candidate : candidates) {
        // Along main's edge it may slide to stay on the screen, as long as
        // it then still leaves main uncovered.
        const Box slid = keptInside(candidate, screen);
        if (!overlap(slid, main))
            return slid;
    }
    // No side has room: the right one, pushed back onto the screen.
    return keptInside(candidates[0], screen);
}
