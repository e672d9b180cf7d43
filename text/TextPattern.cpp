#include "text/TextPattern.h"

#include "model/BlockPattern.h"
#include "model/ColumnPlacement.h"
#include "model/Width.h"
#include "text/TextError.h"

namespace TextPattern {

int make(const TextRenderer::Rendered& rendered, DotGrid& grid)
{
    const auto width = BlockPattern::write(grid, rendered.columns);
    if (!width) {
        const int room = ColumnPlacement::room(Width::Min, 1, ColumnPlacement::Mode::Overwrite);
        throw ETextError::tooWide(rendered.columns.columns(),
                                  TextRenderer::charactersThatFit(rendered.characterEnds, room),
                                  long(rendered.characterEnds.size()));
    }
    return *width;
}

} // namespace TextPattern
