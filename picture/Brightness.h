#pragma once

#include <cstddef>
#include <cstdint>

// The brightness of a picture's pixels, the one measure that decides which
// dots light. Pure arithmetic so that the editor, the exporter and their
// tests agree on every value.
namespace Brightness {

// What a translucent pixel is laid over: black where bright pixels light,
// white where dark ones do, so that transparent parts stay unlit.
enum class Background : std::uint8_t { Black = 0, White = 255 };

// A channel of a pixel laid over the background: (c α + B (255 − α) + 127)
// div 255, rounded to the nearest level.
constexpr std::uint8_t over(std::uint8_t channel, std::uint8_t alpha, Background background) noexcept
{
    return std::uint8_t((unsigned(channel) * alpha + unsigned(background) * (255u - alpha) + 127u) / 255u);
}

// Y = (299 R + 587 G + 114 B + 500) div 1000, the rounded luma of
// ITU-R BT.601.
constexpr std::uint8_t luma(std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept
{
    return std::uint8_t((299u * r + 587u * g + 114u * b + 500u) / 1000u);
}

// The luma of a pixel given as R, G, B, A (not premultiplied) after its
// alpha is laid over the background.
constexpr std::uint8_t ofRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                              Background background) noexcept
{
    return luma(over(r, a, background), over(g, a, background), over(b, a, background));
}

// True when any of width x height RGBA pixels, rows stride bytes apart, is
// not fully opaque.
bool anyTranslucent(const std::uint8_t* rgba, int width, int height, std::size_t stride) noexcept;

// Writes the brightness of width x height RGBA pixels, rows stride bytes
// apart, laid over the background, to out: width * height levels, row
// after row.
void fromRgba(const std::uint8_t* rgba, int width, int height, std::size_t stride,
              Background background, std::uint8_t* out) noexcept;

} // namespace Brightness
