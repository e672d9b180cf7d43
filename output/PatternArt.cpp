/*
 * Appends the drawing row by row from the top, keeping whatever text already holds; columns must
 * not exceed the grid's.
 */
#include "output/PatternArt.h"

void AppendPatternArt(std::string& text, const DotGrid& grid, int columns, std::string_view commentMark,
                      std::string_view lineEnd)
{
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        text += commentMark;
        text += ' ';
        for (int c = 1; c <= columns; ++c)
            text += grid.cell(c, r) ? '#' : '.';
        text += lineEnd;
    }
}
