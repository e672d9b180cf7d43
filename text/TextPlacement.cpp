/*
 * Works out what placing a rendered text would do to the pattern's width, without writing dots;
 * fitting is filled in even when the placement is not refused.
 */
#include "text/TextPlacement.h"

TextPlacement placeText(const TextRenderer::Rendered& rendered, int width, int at, ColumnPlacement::Mode mode)
{
    TextPlacement placement;
    placement.widthBefore = width;
    placement.widthAfter = ColumnPlacement::widthAfter(width, at, rendered.columns.columns(), mode);
    placement.characters = int(rendered.characterEnds.size());
    placement.fitting =
        TextRenderer::charactersThatFit(rendered.characterEnds, ColumnPlacement::room(width, at, mode));
    return placement;
}
