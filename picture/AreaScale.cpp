/*
 * Resizes a grey picture by running each of its planes through an AreaScaler of its own. The
 * levels on white are resized only for a translucent source.
 */
#include "picture/AreaScale.h"

#include "picture/AreaScaler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// One plane of w x h levels resized to width x height.
std::vector<std::uint8_t> resizePlane(const std::vector<std::uint8_t>& source, int w, int h, int width,
                                      int height)
{
    AreaScaler scaler(w, h, width, height);
    // Each row goes in as one run from column 0 in steps of 1, so every source pixel is added
    // exactly once.
    for (int y = 0; y < h; ++y)
        scaler.add(y, source.data() + std::size_t(y) * std::size_t(w), 0, 1, w);
    return scaler.result();
}

} // namespace

namespace AreaScale {

GreyImage resize(const GreyImage& source, int width, int height)
{
    GreyImage result(width, height);
    result.levels = resizePlane(source.levels, source.width, source.height, width, height);
    if (source.translucent())
        result.levelsOnWhite = resizePlane(source.levelsOnWhite, source.width, source.height, width, height);
    return result;
}

} // namespace AreaScale
