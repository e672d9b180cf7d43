#pragma once

#include "cli/OptionValue.h"

#include <string>

// --board, which lays the byte exports out for a display, and --firmware
// with its settings, which writes the program that shows the pattern. A
// board fixes the layout, so the layout options are refused with either.
OptionResult TakeBoardOption(const OptionWord& option, ExportOptions& options);

// The combinations the board options refuse once every argument was
// taken; empty when there are none.
std::string CheckBoardOptions(ExportOptions& options);

std::string BoardUsage();
