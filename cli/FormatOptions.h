#pragma once

#include "cli/ExportOptions.h"

#include <functional>
#include <string>
#include <string_view>

// tavix-export's options for the language and the byte layout of the text
// (--syntax, --scan, --preset, ...), kept apart from the panel's options.

struct FormatOptionResult {
    // False when the option is none of these.
    bool known = false;
    // Why its value was refused; empty when it was taken.
    std::string error;
};

// Takes the option `name` ("--scan") if it is one of these. takeValue
// fetches its value (from "--name=value" or the next argument) and returns
// false when there is none. A preset sets every layout field, so options
// after it override it and options before it are overridden.
FormatOptionResult TakeFormatOption(const std::string& name, bool hasValue,
                                    const std::function<bool(std::string&)>& takeValue, ExportOptions& options);

// Combinations the syntax cannot honour; empty when there are none.
std::string CheckFormatOptions(const ExportOptions& options);

// The usage lines of these options.
std::string FormatUsage();

// The export settings the options ask for; dateText is the date line of a
// pattern file.
Export::Settings ExportSettingsOf(const ExportOptions& options, std::string_view dateText);
