#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture reduced to the brightness of its pixels, 0..255, row after row
// from the top-left corner. A picture with transparent parts has two
// brightnesses: its pixels laid over black (levels) and over white
// (levelsOnWhite), since its background is dark when bright pixels light
// and light when dark ones do. An opaque picture keeps one plane only.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> levels;
    // Empty when every pixel is opaque: then both planes are the same.
    std::vector<std::uint8_t> levelsOnWhite;

    GreyImage() = default;
    GreyImage(int w, int h) : width(w), height(h), levels(std::size_t(w) * std::size_t(h), 0) {}

    bool translucent() const noexcept { return !levelsOnWhite.empty(); }

    std::uint8_t at(int x, int y) const noexcept { return levels[index(x, y)]; }
    std::uint8_t& at(int x, int y) noexcept { return levels[index(x, y)]; }
    std::uint8_t onWhiteAt(int x, int y) const noexcept
    {
        return translucent() ? levelsOnWhite[index(x, y)] : at(x, y);
    }

    friend bool operator==(const GreyImage&, const GreyImage&) = default;

private:
    std::size_t index(int x, int y) const noexcept
    {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    }
};
