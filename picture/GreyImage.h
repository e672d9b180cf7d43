#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture reduced to the brightness of its pixels, 0..255, row after row
// from the top-left corner.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> levels;

    GreyImage() = default;
    GreyImage(int w, int h) : width(w), height(h), levels(std::size_t(w) * std::size_t(h), 0) {}

    std::uint8_t at(int x, int y) const noexcept
    {
        return levels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    std::uint8_t& at(int x, int y) noexcept
    {
        return levels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }

    friend bool operator==(const GreyImage&, const GreyImage&) = default;
};
