#include "model/WholeGridRecord.h"

#include <utility>

void WholeGridRecord::exchange(DotGrid& grid, int& width) noexcept
{
    std::swap(grid, other_);
    std::swap(width, otherWidth_);
}
