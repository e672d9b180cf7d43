#include "text/TextPattern.h"

#include "model/BlockPattern.h"
#include "model/Width.h"
#include "text/TextError.h"
#include "text/TextPlacement.h"

namespace TextPattern {

int make(const TextRenderer::Rendered& rendered, DotGrid& grid)
{
    // A pattern of the text alone is the text overwritten at column 1 of
    // the narrowest pattern.
    const TextPlacement placement = placeText(rendered, Width::Min, 1, ColumnPlacement::Mode::Overwrite);
    if (placement.refused())
        throw ETextError::tooWide(rendered.columns.columns(), placement.fitting, placement.characters);
    return *BlockPattern::write(grid, rendered.columns);
}

} // namespace TextPattern
