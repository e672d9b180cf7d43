/*
 * Turns the grid into display bytes, each a vertical strip of eight dots, the whole upper page
 * before the lower.
 */
#include "output/Ssd1306Pages.h"

namespace Ssd1306Pages {

std::vector<std::uint8_t> make(const DotGrid& grid, int width, int displayWidth)
{
    std::vector<std::uint8_t> pages;
    pages.reserve(2 * std::size_t(displayWidth));
    // Each top is a page's first grid row: row 11 is k = 2 of the second page, bit 2 (0x04).
    for (int top : {1, 9})
        for (int c = 1; c <= displayWidth; ++c) {
            unsigned value = 0;
            for (int k = 0; k < 8; ++k)
                if (c <= width && grid.cell(c, top + k))
                    value |= 1u << k;
            pages.push_back(std::uint8_t(value));
        }
    return pages;
}

} // namespace Ssd1306Pages
