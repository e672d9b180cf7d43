#pragma once

#include "model/DotGrid.h"

#include <cstdint>
#include <vector>

// The top of an SSD1306 display's buffer as Adafruit_SSD1306 keeps it: page
// p holds rows 8p..8p+7, one byte per display column from the left, bit 0
// the page's top row. The 16 rows of a pattern fill pages 0 and 1, each
// exactly as wide as the display, so one memcpy to the start of the buffer
// shows the pattern at the top.
namespace Ssd1306Pages {

// Columns 1..displayWidth of the pattern, cut there or dark past width:
// 2 x displayWidth bytes.
std::vector<std::uint8_t> make(const DotGrid& grid, int width, int displayWidth);

} // namespace Ssd1306Pages
