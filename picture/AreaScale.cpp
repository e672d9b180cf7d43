#include "picture/AreaScale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// How much of source pixel i lies in each result pixel, when `from` source
// pixels become `to` result pixels. Measured in 1/to of a source pixel, so
// that the shares of one result pixel add up to `from` and stay integers:
// source pixel i spans [i*to, (i+1)*to) and result pixel k [k*from, (k+1)*from).
struct Share {
    int target;
    std::uint64_t weight;
};

template <class Visit>
void forEachShare(int i, int from, int to, Visit visit)
{
    const std::int64_t begin = std::int64_t(i) * to;
    const std::int64_t end = begin + to;
    for (std::int64_t k = begin / from; k * from < end; ++k) {
        const std::int64_t weight = std::min(end, (k + 1) * from) - std::max(begin, k * from);
        visit(Share{int(k), std::uint64_t(weight)});
    }
}

// One plane of w x h levels resized to width x height.
std::vector<std::uint8_t> resizePlane(const std::vector<std::uint8_t>& source, int w, int h, int width,
                                      int height)
{
    // First down the columns: sums[k][i] holds result row k of source
    // column i, weighted but not yet divided, so no rounding happens twice.
    std::vector<std::uint64_t> sums(std::size_t(height) * std::size_t(w), 0);
    for (int j = 0; j < h; ++j)
        forEachShare(j, h, height, [&](Share share) {
            std::uint64_t* row = sums.data() + std::size_t(share.target) * std::size_t(w);
            const std::uint8_t* levels = source.data() + std::size_t(j) * std::size_t(w);
            for (int i = 0; i < w; ++i)
                row[i] += share.weight * levels[i];
        });

    std::vector<std::uint8_t> result(std::size_t(width) * std::size_t(height));
    const std::uint64_t area = std::uint64_t(w) * std::uint64_t(h);
    std::vector<std::uint64_t> line(static_cast<std::size_t>(width));
    for (int k = 0; k < height; ++k) {
        std::fill(line.begin(), line.end(), 0);
        const std::uint64_t* row = sums.data() + std::size_t(k) * std::size_t(w);
        for (int i = 0; i < w; ++i)
            forEachShare(i, w, width, [&](Share share) {
                line[std::size_t(share.target)] += share.weight * row[i];
            });
        for (int x = 0; x < width; ++x)
            result[std::size_t(k) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t((line[std::size_t(x)] + area / 2) / area);
    }
    return result;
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
