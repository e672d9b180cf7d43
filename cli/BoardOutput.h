#pragma once

#include "cli/ExportOptions.h"
#include "output/ExportStream.h"

#include <ostream>
#include <string>

// What tavix-export makes for a board: the byte export in the board's
// layout, and the firmware's folder.
namespace BoardOutput {

// A board's layout this program does not make; the exporter's usage error.
class ENoBoardLayout : public std::exception {
public:
    explicit ENoBoardLayout(std::string message) : message_(std::move(message)) {}
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The export's bytes laid out for options.board, with a note on notes when
// the pattern was padded or cut to the board.
std::string boardText(const ExportOptions& options, const Export::StreamPattern& pattern, std::ostream& notes);

// Writes the firmware's folder (options.outputPath); raises
// EFirmwareFolderError when the folder cannot be used.
void writeFirmware(const ExportOptions& options, const Export::StreamPattern& pattern);

} // namespace BoardOutput
