#pragma once

#include "model/DotGrid.h"
#include "output/Board.h"
#include "output/ExportSettings.h"

#include <optional>
#include <string>

// A byte export laid out for a board, for the exporter and every later
// caller: the opening comment (BoardComment.h), then the bytes as the
// settings' syntax writes them to a file.
namespace BoardText {

struct Made {
    std::string text;
    // The columns the bytes show; they differ from the pattern's width when
    // it was padded or cut to the board.
    int columns = 0;
};

// Nothing for a board whose byte layout this program does not make.
// Raises std::invalid_argument as Export::makeStreamText does.
std::optional<Made> make(const DotGrid& grid, int width, const Boards::Board& board, const Export::Settings& settings);

} // namespace BoardText
