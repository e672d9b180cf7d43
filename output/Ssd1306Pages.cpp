#include "output/Ssd1306Pages.h"

#include <array>

namespace Ssd1306Pages {

std::optional<Display> displayNamed(std::string_view size)
{
    struct Named {
        std::string_view name;
        Display display;
    };
    static constexpr std::array<Named, 4> displays = {{
        {"128x64", {128, 64}},
        {"128x32", {128, 32}},
        {"128x16", {128, 16}},
        {"96x16", {96, 16}},
    }};
    for (const Named& named : displays)
        if (named.name == size)
            return named.display;
    return std::nullopt;
}

std::vector<std::uint8_t> make(const DotGrid& grid, int width, int displayWidth)
{
    std::vector<std::uint8_t> pages;
    pages.reserve(2 * std::size_t(displayWidth));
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

std::string fittingNote(int width, int displayWidth)
{
    if (width == displayWidth)
        return {};
    const std::string how = width > displayWidth ? " are cut to the display's " : " are padded with dark columns to the display's ";
    return "the pattern's " + std::to_string(width) + " columns" + how + std::to_string(displayWidth);
}

} // namespace Ssd1306Pages
