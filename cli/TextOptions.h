#pragma once

#include "cli/ExportOptions.h"
#include "cli/OptionValue.h"

#include <string>

// tavix-export's options that make the pattern from a text: --text, --font,
// --spacing and --proportional.

// Takes the option if it is one of these.
OptionResult TakeTextOption(const OptionWord& option, ExportOptions& options);

// --font, --spacing or --proportional without a text; empty when there is none.
std::string CheckTextOptions(const ExportOptions& options);

// The usage lines of these options.
std::string TextUsage();
