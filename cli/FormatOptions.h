#pragma once

#include "cli/ExportOptions.h"
#include "cli/OptionValue.h"

#include <string>

// tavix-export's options for the language and the byte layout of the text
// (--syntax, --scan, --preset, ...), kept apart from the panel's options.

// Takes the option if it is one of these. A preset sets every layout
// field, so options after it override it and options before it are
// overridden.
OptionResult TakeFormatOption(const OptionWord& option, ExportOptions& options);

// Once every argument was taken: gives the values per line and the name
// that were not given their defaults (the syntax's count, the input's file
// name) and returns what the syntax cannot honour; empty when nothing.
std::string FinishFormatOptions(ExportOptions& options);

// The usage lines of these options.
std::string FormatUsage();
