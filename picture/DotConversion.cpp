/*
 * Turns brightness into dots in two stages: scaling to the grid's rows, then a threshold on each
 * pixel. convert refuses a picture that scales too wide, while convertFrom takes any width and
 * cuts out columns after scaling. Both finish in toColumns, so the threshold rule is the same.
 */
#include "picture/DotConversion.h"

#include "model/DotGrid.h"
#include "picture/AreaScale.h"
#include "picture/PictureError.h"

#include <algorithm>

namespace DotConversion {

long long columnsFor(int width, int height) noexcept
{
    if (height <= DotGrid::Rows)
        return width;
    // Doubling both sides rounds to nearest in whole numbers, for odd heights too: 3 x 32 gives
    // (96 + 32) / 64 = 2, from 1.5. The long long product keeps a large width from overflowing
    // int.
    const long long twice = 2LL * width * DotGrid::Rows;
    return std::max(1LL, (twice + height) / (2LL * height));
}

GreyImage fitToRows(const GreyImage& picture)
{
    const long long columns = columnsFor(picture.width, picture.height);
    if (columns > DotGrid::Columns)
        throw EPictureError::tooWide(columns);
    return scaleToRows(picture);
}

GreyImage scaleToRows(const GreyImage& picture)
{
    if (picture.height <= DotGrid::Rows)
        return picture;
    return AreaScale::resize(picture, int(columnsFor(picture.width, picture.height)), DotGrid::Rows);
}

GreyImage part(const GreyImage& picture, int left, int count)
{
    // Clamped first because the column count depends on it: width 10, left 8, count 5 gives 2
    // columns.
    const int from = std::clamp(left, 0, picture.width);
    const int columns = std::clamp(count, 0, picture.width - from);
    GreyImage result(columns, picture.height);
    // The constructor sizes levels only, so this plane needs room before the copies.
    if (picture.translucent())
        result.levelsOnWhite.resize(result.levels.size());
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t source = std::size_t(y) * std::size_t(picture.width) + std::size_t(from);
        const std::size_t target = std::size_t(y) * std::size_t(columns);
        std::copy_n(picture.levels.begin() + std::ptrdiff_t(source), columns,
                    result.levels.begin() + std::ptrdiff_t(target));
        if (picture.translucent())
            std::copy_n(picture.levelsOnWhite.begin() + std::ptrdiff_t(source), columns,
                        result.levelsOnWhite.begin() + std::ptrdiff_t(target));
    }
    return result;
}

ColumnBlock toColumns(const GreyImage& fitted, const Options& options)
{
    ColumnBlock block(fitted.width);
    const int rows = std::min(fitted.height, DotGrid::Rows);
    const bool onWhite = options.lit == Lit::Dark;
    for (int x = 0; x < fitted.width; ++x)
        for (int y = 0; y < rows; ++y)
            block.setCell(x + 1, y + 1, lights(onWhite ? fitted.onWhiteAt(x, y) : fitted.at(x, y), options));
    return block;
}

ColumnBlock convert(const GreyImage& picture, const Options& options)
{
    return toColumns(fitToRows(picture), options);
}

ColumnBlock convertFrom(const GreyImage& picture, int left, int count, const Options& options)
{
    const GreyImage scaled = scaleToRows(picture);
    // Tested against the scaled width, since part would quietly clamp a bad left to an edge.
    if (left < 0 || left >= scaled.width)
        throw EPictureError::leftOutside(left, scaled.width);
    return toColumns(part(scaled, left, count), options);
}

} // namespace DotConversion
