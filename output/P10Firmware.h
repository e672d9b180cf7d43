#pragma once

#include "model/DotGrid.h"

#include <string>
#include <string_view>

// The program that shows a pattern scrolling on p10:N boards: a fixed
// main.c and the pattern.h made for each pattern.
namespace P10Firmware {

struct Scroll {
    // Columns per second, 0 for a still picture.
    int speed = 20;
    // Empty columns between two passes.
    int gap = 0;
};

// pattern.h: what main.c needs to know of the board and the scroll, and
// the pattern's columns in program memory, two bytes a column (rows 0..7,
// then rows 8..15, bit 0 the top row of each), so that RAM does not grow
// with the width.
std::string patternHeader(const DotGrid& grid, int width, int panels, const Scroll& scroll);

// main.c, the same for every pattern.
std::string_view mainSource();

} // namespace P10Firmware
