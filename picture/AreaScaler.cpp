#include "picture/AreaScaler.h"

#include <algorithm>
#include <cstddef>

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

} // namespace

AreaScaler::AreaScaler(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth), sourceHeight_(sourceHeight), width_(width), height_(height),
      sums_(std::size_t(height) * std::size_t(sourceWidth), 0)
{
}

void AreaScaler::add(int y, const std::uint8_t* levels, int firstX, int stepX, int count)
{
    forEachShare(y, sourceHeight_, height_, [&](Share share) {
        std::uint64_t* row = sums_.data() + std::size_t(share.target) * std::size_t(sourceWidth_);
        for (int n = 0, x = firstX; n < count; ++n, x += stepX)
            row[x] += share.weight * levels[n];
    });
}

std::vector<std::uint8_t> AreaScaler::result() const
{
    std::vector<std::uint8_t> result(std::size_t(width_) * std::size_t(height_));
    const std::uint64_t area = std::uint64_t(sourceWidth_) * std::uint64_t(sourceHeight_);
    std::vector<std::uint64_t> line(static_cast<std::size_t>(width_));
    for (int k = 0; k < height_; ++k) {
        std::fill(line.begin(), line.end(), 0);
        const std::uint64_t* row = sums_.data() + std::size_t(k) * std::size_t(sourceWidth_);
        for (int i = 0; i < sourceWidth_; ++i)
            forEachShare(i, sourceWidth_, width_, [&](Share share) {
                line[std::size_t(share.target)] += share.weight * row[i];
            });
        for (int x = 0; x < width_; ++x)
            result[std::size_t(k) * std::size_t(width_) + std::size_t(x)] =
                std::uint8_t((line[std::size_t(x)] + area / 2) / area);
    }
    return result;
}
