#pragma once

#include <optional>

// Where a new window of ours goes the first time it opens: beside the main
// window, so that it covers neither the band nor the panel, or where no
// side has room, where it covers as little of the band as it can.
namespace WindowSpot {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

// The outer box for a window of width x height next to main on a screen
// whose free area is screen: to the right of main when it fits there, else
// to the left, else below, else above, its near edge along main's and slid
// along that edge to stay on the screen. None when no side has room.
std::optional<Box> beside(const Box& main, int width, int height, const Box& screen) noexcept;

// The place on the screen where a window of width x height covers the
// fewest pixels of band. Among places that cover as few, the first of:
// just below the band, just above it, at the screen's bottom, at its top;
// and across, in line with main's left edge, at the screen's right end,
// at its left end. A window larger than the screen keeps its top-left
// corner on it.
Box leastCovering(const Box& main, const Box& band, int width, int height, const Box& screen) noexcept;

// Beside main where a side has room, else least covering the band.
Box spot(const Box& main, const Box& band, int width, int height, const Box& screen) noexcept;

} // namespace WindowSpot
