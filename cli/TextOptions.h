#pragma once

#include "cli/ExportOptions.h"
#include "cli/FormatOptions.h"

#include <functional>
#include <string>

// tavix-export's options that make the pattern from a text: --text, --font
// and --spacing.

// Takes the option `name` if it is one of these; see TakeFormatOption.
FormatOptionResult TakeTextOption(const std::string& name, const std::function<bool(std::string&)>& takeValue,
                                  ExportOptions& options);

// Combinations of these options with the input that cannot be honoured;
// empty when there are none. haveInput: a pattern file was given.
std::string CheckTextOptions(const ExportOptions& options, bool haveInput);

// The usage lines of these options.
std::string TextUsage();
