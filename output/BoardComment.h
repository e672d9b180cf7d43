#pragma once

#include "output/Board.h"
#include "output/ExportSettings.h"

#include <cstddef>
#include <string>
#include <vector>

// The comment that opens every text made for a board: which board and
// layout the bytes are in, how many columns and bytes they hold, and how
// they are meant to be sent, so that a file found later still says what it
// is for.
namespace BoardComment {

// How the board's bytes go to the display, as comment lines without their
// marks: for MAX7219 chains, which module a shifted-out word ends in and
// which device index a byte belongs to in library calls.
std::vector<std::string> sending(const Boards::Board& board);

// The lines that open a byte export: the board, the columns and bytes, the
// order of the bytes and how they are sent.
std::vector<std::string> exportLines(const Boards::Board& board, int columns, std::size_t bytes);

// The lines as comments of the syntax: "; " with CR LF in assembler,
// "// " in C, "# " in Python; nothing for the raw bytes.
std::string asComments(const std::vector<std::string>& lines, Export::Syntax syntax);

// The lines as one C block comment, "/* " before the first line, "   "
// before the others and " */" after the last.
std::string asBlock(const std::vector<std::string>& lines);

} // namespace BoardComment
