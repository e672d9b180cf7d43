#pragma once

// Where the scrolling strip's LEDs sit in a view of width x height pixels:
// square cells of `pitch` pixels, V across and 16 down, as large as both
// directions allow and centred; the rest of the view stays black. The
// pitch is at least 1, so a view smaller than the strip shows its top-left
// part.
struct LedStripLayout {
    int pitch = 1;
    int left = 0;
    int top = 0;

    static LedStripLayout fit(int width, int height, int visible) noexcept;

    friend bool operator==(const LedStripLayout&, const LedStripLayout&) = default;
};
