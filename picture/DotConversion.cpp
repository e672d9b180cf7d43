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
    const long long twice = 2LL * width * DotGrid::Rows;
    return std::max(1LL, (twice + height) / (2LL * height));
}

GreyImage fitToRows(const GreyImage& picture)
{
    const long long columns = columnsFor(picture.width, picture.height);
    if (columns > DotGrid::Columns)
        throw EPictureError::tooWide(columns);
    if (picture.height <= DotGrid::Rows)
        return picture;
    return AreaScale::resize(picture, int(columns), DotGrid::Rows);
}

ColumnBlock toColumns(const GreyImage& fitted, const Options& options)
{
    ColumnBlock block(fitted.width);
    const int rows = std::min(fitted.height, DotGrid::Rows);
    for (int x = 0; x < fitted.width; ++x)
        for (int y = 0; y < rows; ++y)
            block.setCell(x + 1, y + 1, lights(fitted.at(x, y), options));
    return block;
}

ColumnBlock convert(const GreyImage& picture, const Options& options)
{
    return toColumns(fitToRows(picture), options);
}

} // namespace DotConversion
