#pragma once

#include "cli/ExportOptions.h"
#include "cli/OptionValue.h"

#include <string>

// tavix-export's options that make the pattern from a text: --text, --font
// and --spacing.

// Takes the option if it is one of these.
OptionResult TakeTextOption(const OptionWord& option, ExportOptions& options);

// --font or --spacing without a text; empty when there is none.
std::string CheckTextOptions(const ExportOptions& options);

// The usage lines of these options.
std::string TextUsage();
