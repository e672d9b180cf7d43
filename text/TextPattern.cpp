#include "text/TextPattern.h"

#include "model/ColumnPlacement.h"
#include "model/DotGrid.h"
#include "model/Width.h"
#include "text/TextError.h"

namespace TextPattern {

int make(const TextRenderer::Rendered& rendered, DotGrid& grid)
{
    using ColumnPlacement::Mode;
    const ColumnBlock& block = rendered.columns;
    const auto width = ColumnPlacement::widthAfter(Width::Min, 1, block.columns(), Mode::Overwrite);
    if (!width) {
        const int room = ColumnPlacement::room(Width::Min, 1, Mode::Overwrite);
        throw ETextError::tooWide(block.columns(), TextRenderer::charactersThatFit(rendered.characterEnds, room),
                                  long(rendered.characterEnds.size()));
    }
    for (int c = 1; c <= block.columns(); ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, block.cell(c, r));
    return *width;
}

} // namespace TextPattern
