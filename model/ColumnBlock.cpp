/*
 * Widens a block; column-major cells keep their indexes, so growing only appends zeros.
 */
#include "model/ColumnBlock.h"

void ColumnBlock::appendEmpty(int count)
{
    if (count <= 0)
        return;
    columns_ += count;
    cells_.resize(std::size_t(columns_) * DotGrid::Rows, 0);
}
