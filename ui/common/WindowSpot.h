#pragma once

// Where a new window of ours goes the first time it opens: beside the main
// window, so that it covers neither the band nor the panel.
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
// along that edge to stay on the screen. Where no side has room it goes to
// the right, pushed back onto the screen (its top-left corner first, for a
// window larger than the screen).
Box beside(const Box& main, int width, int height, const Box& screen) noexcept;

} // namespace WindowSpot
