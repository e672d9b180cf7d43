#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// The pixel lines of a run of consecutive dots of one size, for every
// lit/unlit combination of the run, cut from the painter's two stamps so
// that a band composed from runs matches one stamped dot by dot. A pixel
// line of the band then costs one copy per run instead of one draw per dot.
class DotRunTable {
public:
    // Runs span at least this many pixels where the dot size allows, so each
    // copy moves enough bytes to amortise its call.
    static constexpr int MinRunPixels = 32;
    static constexpr int MaxRunDots = 8;

    void build(const QImage& litStamp, const QImage& unlitStamp, int dotSize);

    int dotSize() const noexcept { return dotSize_; }
    int runDots() const noexcept { return runDots_; }
    int runPixels() const noexcept { return runDots_ * dotSize_; }

    // Pixel line `line` (0..dotSize-1) of the run whose dot j is lit when bit
    // j of `lit` is set, dot 0 leftmost.
    const std::uint32_t* runLine(unsigned lit, int line) const noexcept
    {
        return pixels_.data() + offset(lit, line);
    }
    // Pixels from a line of one run to the same line of the run whose lit
    // bits are one greater.
    std::size_t litStride() const noexcept { return std::size_t(dotSize_) * std::size_t(runPixels()); }

private:
    std::size_t offset(unsigned lit, int line) const noexcept
    {
        return (std::size_t(lit) * std::size_t(dotSize_) + std::size_t(line)) *
               std::size_t(runPixels());
    }

    int dotSize_ = 0;
    int runDots_ = 0;
    std::vector<std::uint32_t> pixels_;
};
