/*
 * Turns a parsed command and a pattern into a board's output, either as text or as a firmware
 * folder. Both functions raise ENoBoardLayout when the output layer makes nothing for the board.
 */
#include "cli/BoardOutput.h"

#include "output/BoardText.h"
#include "output/FirmwareFolder.h"
#include "output/FirmwareText.h"

namespace BoardOutput {

// Needs options.board to be set, as it is dereferenced unchecked.
std::string boardText(const ExportOptions& options, const Export::StreamPattern& pattern, std::ostream& notes)
{
    const Boards::Board& board = *options.board;
    const auto made = BoardText::make(pattern.grid, pattern.width, board, options.settings);
    if (!made)
        throw ENoBoardLayout("--board: no byte layout is made for " + board.name());
    // If 20 columns become 32, the note reports 12 dark columns; equal widths give no note.
    if (made->columns > pattern.width)
        notes << "tavix-export: note: the " << pattern.width << "-column pattern is padded with "
              << made->columns - pattern.width << " dark columns to " << made->columns << " for " << board.name()
              << '\n';
    else if (made->columns < pattern.width)
        notes << "tavix-export: note: the " << pattern.width << "-column pattern is cut to the " << made->columns
              << " columns of " << board.name() << '\n';
    return made->text;
}

void writeFirmware(const ExportOptions& options, const Export::StreamPattern& pattern)
{
    // The board is read from these settings, where CheckBoardOptions put it.
    const FirmwareSettings& settings = options.firmwareSettings;
    if (!FirmwareFolder::save(options.outputPath, pattern.grid, pattern.width, settings))
        throw ENoBoardLayout("--firmware: no firmware is made for " + settings.board.name());
}

} // namespace BoardOutput
