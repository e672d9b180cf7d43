#pragma once

#include "text/TextRenderer.h"

#include <vector>

// Renderings made without a font, for the code that places and lays out a
// rendered text.
namespace Renderings {

// Characters of the given widths with no spacing, the last column of each
// character lit on row 1 so that a test can see where each one went.
inline TextRenderer::Rendered ofWidths(const std::vector<int>& widths)
{
    TextRenderer::Rendered rendered;
    int end = 0;
    for (const int width : widths)
        rendered.characterEnds.push_back(end += width);
    rendered.columns = ColumnBlock(end);
    for (const int last : rendered.characterEnds)
        rendered.columns.setCell(last, 1, true);
    return rendered;
}

} // namespace Renderings
