#pragma once

#include "cli/ExportOptions.h"
#include "cli/OptionValue.h"

#include <string>
#include <string_view>

// tavix-export's options for the language and the byte layout of the text
// (--syntax, --scan, --preset, ...), kept apart from the panel's options.

// Takes the option if it is one of these. A preset is kept aside until
// every option was taken.
OptionResult TakeFormatOption(const OptionWord& option, ExportOptions& options);

// Once every argument was taken: lays the given layout options over the
// preset, gives the values per line and the name that were not given their
// defaults (the syntax's count, the input's file name) and returns what
// the syntax cannot honour or an option that would have no effect; empty
// when nothing.
std::string FinishFormatOptions(ExportOptions& options);

// The word --syntax takes for the syntax.
std::string_view SyntaxWord(Export::Syntax syntax);

// The usage lines of these options.
std::string FormatUsage();
