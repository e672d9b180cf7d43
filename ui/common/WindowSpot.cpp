#include "ui/common/WindowSpot.h"

#include <algorithm>

namespace {

bool overlap(const WindowSpot::Box& a, const WindowSpot::Box& b) noexcept
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How many of the span's from..from + length pixels lie in start..start + size.
long long sharedLength(int from, int length, int start, int size) noexcept
{
    return std::max(0, std::min(from + length, start + size) - std::max(from, start));
}

// Brings a left or top edge into first..last, first winning when the
// window is larger than the screen.
int keptIn(int edge, int first, int last) noexcept
{
    return std::max(std::min(edge, last), first);
}

// Moves the box into the screen, its top-left corner winning when it is
// larger than the screen.
WindowSpot::Box keptInside(WindowSpot::Box box, const WindowSpot::Box& screen) noexcept
{
    box.x = keptIn(box.x, screen.x, screen.x + screen.width - box.width);
    box.y = keptIn(box.y, screen.y, screen.y + screen.height - box.height);
    return box;
}

} // namespace

std::optional<WindowSpot::Box> WindowSpot::beside(const Box& main, int width, int height, const Box& screen) noexcept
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
    return std::nullopt;
}

WindowSpot::Box WindowSpot::leastCovering(const Box& main, const Box& band, int width, int height,
                                          const Box& screen) noexcept
{
    // The covered area is the product of the rows and the columns shared
    // with the band, each least at an end of the screen; the places in line
    // with main only win a tie.
    const int lastY = screen.y + screen.height - height;
    const int lastX = screen.x + screen.width - width;
    const int ys[] = {band.y + band.height, band.y - height, lastY, screen.y};
    const int xs[] = {main.x, lastX, screen.x};
    Box best{};
    long long fewest = -1;
    for (const int y : ys) {
        for (const int x : xs) {
            const Box place{keptIn(x, screen.x, lastX), keptIn(y, screen.y, lastY), width, height};
            const long long covered = sharedLength(place.x, width, band.x, band.width) *
                                      sharedLength(place.y, height, band.y, band.height);
            if (fewest < 0 || covered < fewest) {
                fewest = covered;
                best = place;
            }
        }
    }
    return best;
}

WindowSpot::Box WindowSpot::spot(const Box& main, const Box& band, int width, int height, const Box& screen) noexcept
{
    if (const std::optional<Box> side = beside(main, width, height, screen))
        return *side;
    return leastCovering(main, band, width, height, screen);
}
