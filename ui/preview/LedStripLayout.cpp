/*
 * Picks the strip's cell size and its offsets in the view.
 */
#include "ui/preview/LedStripLayout.h"

#include "model/DotGrid.h"

#include <algorithm>

LedStripLayout LedStripLayout::fit(int width, int height, int visible) noexcept
{
    LedStripLayout layout;
    if (visible < 1)
        return layout;
    // A view of 800 x 200 with 64 columns gives pitch 12, left 16, top 4.
    layout.pitch = std::max(1, std::min(width / visible, height / DotGrid::Rows));
    layout.left = std::max(0, (width - visible * layout.pitch) / 2);
    layout.top = std::max(0, (height - DotGrid::Rows * layout.pitch) / 2);
    return layout;
}
