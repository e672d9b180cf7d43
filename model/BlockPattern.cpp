/*
 * Sizes a lone block by the rules for placing columns, and writes it only when it fits.
 */
#include "model/BlockPattern.h"

#include "model/ColumnPlacement.h"
#include "model/RangeEdits.h"
#include "model/Width.h"

namespace BlockPattern {

std::optional<int> width(int columns) noexcept
{
    // Nine columns end at column 9 and give 16; an empty block stays at 8.
    return ColumnPlacement::widthAfter(Width::Min, 1, columns, ColumnPlacement::Mode::Overwrite);
}

std::optional<int> write(DotGrid& grid, const ColumnBlock& block) noexcept
{
    const auto result = width(block.columns());
    if (result)
        RangeEdit::overwrite(grid, block, 1);
    return result;
}

} // namespace BlockPattern
