/*
 * Lays the pattern out for a board, writes the bytes as text and puts the explaining comment in
 * front.
 */
#include "output/BoardText.h"

#include "output/BoardBytes.h"
#include "output/BoardComment.h"
#include "output/ExportText.h"

namespace BoardText {

std::optional<Made> make(const DotGrid& grid, int width, const Boards::Board& board, const Export::Settings& settings)
{
    const auto bytes = BoardBytes::make(grid, width, board);
    if (!bytes)
        return std::nullopt;
    const std::string data = Export::makeStreamText(bytes->stream, grid, bytes->columns, bytes->binaryPerLine, settings,
                                                    Export::Destination::File);
    // Uses the laid-out column count, not width, so the comment agrees with the data after padding
    // or cutting.
    const auto lines = BoardComment::exportLines(board, bytes->columns, bytes->stream.size());
    return Made{BoardComment::asComments(lines, settings.syntax) + data, bytes->columns};
}

} // namespace BoardText
