#pragma once

#include "model/DotGrid.h"
#include "output/Board.h"

#include <cstdint>
#include <optional>
#include <vector>

// The bytes of a pattern laid out for a board, for the byte exports.
struct BoardBytes {
    std::vector<std::uint8_t> stream;
    // The columns the bytes show (Board::paddedColumns); they differ from
    // the pattern's width when it was padded or cut.
    int columns = 0;
    // Values on one assembler line in binary notation: one digit
    // register's bytes, or one display row.
    int binaryPerLine = 1;

    // Nothing for a board whose byte layout this program does not make.
    static std::optional<BoardBytes> make(const DotGrid& grid, int width, const Boards::Board& board);
};
