/*
 * Lays out the pixel lines of a run for each lit mask in one buffer, ordered by mask, then line,
 * then dot.
 */
#include "ui/band/DotRunTable.h"

#include <algorithm>
#include <cstring>

void DotRunTable::build(const QImage& litStamp, const QImage& unlitStamp, int dotSize)
{
    // Both sizes must be set before runPixels() and offset() are used below.
    dotSize_ = dotSize;
    // Rounds up: size 5 gives 7 dots (35 pixels), size 3 is capped at 8.
    runDots_ = std::clamp((MinRunPixels + dotSize - 1) / dotSize, 1, MaxRunDots);
    const std::size_t runs = std::size_t{1} << runDots_;
    pixels_.assign(runs * std::size_t(dotSize) * std::size_t(runPixels()), 0);
    for (unsigned lit = 0; lit < runs; ++lit)
        for (int line = 0; line < dotSize; ++line) {
            std::uint32_t* out = pixels_.data() + offset(lit, line);
            for (int j = 0; j < runDots_; ++j) {
                const QImage& stamp = (lit >> j) & 1u ? litStamp : unlitStamp;
                std::memcpy(out + std::size_t(j) * std::size_t(dotSize), stamp.constScanLine(line),
                            std::size_t(dotSize) * sizeof(std::uint32_t));
            }
        }
}
