#pragma once

#include "model/DotGrid.h"

#include <string>
#include <string_view>

// The pattern drawn as 16 comment lines before the data: each is the
// comment mark, a blank and columns 1..columns of one row, "#" lit and "."
// unlit, then the line end.
void AppendPatternArt(std::string& text, const DotGrid& grid, int columns, std::string_view commentMark,
                      std::string_view lineEnd);
