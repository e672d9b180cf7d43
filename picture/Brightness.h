#pragma once

#include <cstddef>
#include <cstdint>

// The brightness of a picture's pixels, the one measure that decides which
// dots light. Pure arithmetic so that the editor, the exporter and their
// tests agree on every value.
namespace Brightness {

// A channel of a pixel laid over black: its share by the pixel's alpha,
// rounded to the nearest level.
constexpr std::uint8_t overBlack(std::uint8_t channel, std::uint8_t alpha) noexcept
{
    return std::uint8_t((unsigned(channel) * alpha + 127u) / 255u);
}

// Y = (299 R + 587 G + 114 B + 500) div 1000, the rounded luma of
// ITU-R BT.601.
constexpr std::uint8_t luma(std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept
{
    return std::uint8_t((299u * r + 587u * g + 114u * b + 500u) / 1000u);
}

// The luma of a pixel given as R, G, B, A (not premultiplied) after its
// alpha is laid over black.
constexpr std::uint8_t ofRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                              std::uint8_t a) noexcept
{
    return luma(overBlack(r, a), overBlack(g, a), overBlack(b, a));
}

// Writes the brightness of width x height RGBA pixels, rows stride bytes
// apart, to out: width * height levels, row after row.
void fromRgba(const std::uint8_t* rgba, int width, int height, std::size_t stride,
              std::uint8_t* out) noexcept;

} // namespace Brightness
