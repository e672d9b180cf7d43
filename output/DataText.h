#pragma once

#include "model/DotGrid.h"

#include <string>
#include <string_view>

// Assembler data statements made from a pattern. Both generators append to
// the caller's text (which callers pass in empty) and never change the grid.
// Every line is TAB, the directive, TAB, the values, TAB, ";" and CR LF.
// Only the n = width / 8 whole bytes of each row are written; the
// directive's bytes pass through unchanged.

// 2 to the power n for 0 <= n <= 30, every power an int holds (a byte's bit
// values need only 0..7); 1 for n < 0. Raises std::out_of_range for n > 30.
int PowerOfTwo(int n);

// The byte of row r that packs columns (i-1)*8+1 .. (i-1)*8+8, leftmost
// column as the most significant bit.
int RowByte(const DotGrid& grid, int row, int byteIndex) noexcept;

// One line per row: "0b" and eight binary digits per byte, "," between.
void MakeBinaryText(std::string& text, const DotGrid& grid, int width, std::string_view directive);

// The rows' bytes as one stream, bytesPerLine values to a line as "$HH",
// ",$" between; the last line holds what remains. bytesPerLine must be at
// least 1: a line without a value is no data statement, so a smaller one
// raises std::invalid_argument before anything is appended.
void MakeHexText(std::string& text, const DotGrid& grid, int width, std::string_view directive,
                 int bytesPerLine);
