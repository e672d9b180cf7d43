/*
 * Applies the header's arithmetic for one pixel to whole RGBA pictures, and tells whether the
 * choice of background can matter for them.
 */
#include "picture/Brightness.h"

namespace Brightness {

bool anyTranslucent(const std::uint8_t* rgba, int width, int height, std::size_t stride) noexcept
{
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = rgba + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x, pixel += 4)
            if (pixel[3] != 255)
                return true;
    }
    return false;
}

void fromRgba(const std::uint8_t* rgba, int width, int height, std::size_t stride,
              Background background, std::uint8_t* out) noexcept
{
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, which skips padding, while out runs on across them and packs
        // its levels without gaps.
        const std::uint8_t* pixel = rgba + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x, pixel += 4)
            *out++ = ofRgba(pixel[0], pixel[1], pixel[2], pixel[3], background);
    }
}

} // namespace Brightness
