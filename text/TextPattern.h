#pragma once

#include "text/TextRenderer.h"

class DotGrid;

// A pattern made of a text alone, as the exporter makes it.
namespace TextPattern {

// Writes the text's columns from column 1 of the grid, which must be
// empty, and returns the pattern's width: the text's width rounded up to a
// multiple of 8, at least 8. Raises ETextError (too wide, with how many
// characters fit) when the text passes the last grid column; the grid is
// then untouched.
int make(const TextRenderer::Rendered& rendered, DotGrid& grid);

} // namespace TextPattern
