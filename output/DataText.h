#pragma once

#include "model/DotGrid.h"

#include <string>
#include <string_view>

// Assembler data statements made from a pattern. Both generators append to
// the caller's text (which callers pass in empty) and never change the grid.
// Every line is TAB, the directive, TAB, the values, TAB, ";" and CR LF.
// Only the n = width / 8 whole bytes of each row are written; the
// directive's bytes pass through unchanged.

// 2 to the power n for n >= 0, 1 for n < 0.
int PowerOfTwo(int n) noexcept;

// The byte of row r that packs columns (i-1)*8+1 .. (i-1)*8+8, leftmost
// column as the most significant bit.
int RowByte(const DotGrid& grid, int row, int byteIndex) noexcept;

// One line per row: "0b" and eight binary digits per byte, "," between.
void MakeBinaryText(std::string& text, const DotGrid& grid, int width, std::string_view directive);

// The rows' bytes as one stream, bytesPerLine values to a line as "$HH",
// ",$" between; the last line holds what remains.
void MakeHexText(std::string& text, const DotGrid& grid, int width, std::string_view directive,
                 int bytesPerLine);
