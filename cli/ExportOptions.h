#pragma once

#include "output/ExportSettings.h"

#include <string>
#include <variant>
#include <vector>

// What tavix-export was asked to do.
struct ExportOptions {
    Export::Settings settings;
    std::string outputPath;  // empty: standard output
    std::string inputPath;   // "-": standard input
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};

using ParsedCommand = std::variant<ExportOptions, ShowHelp, ShowVersion, UsageError>;

// Reads the arguments after the program name.
ParsedCommand ParseExportArguments(const std::vector<std::string>& arguments);

// The usage text printed by --help and after a usage error.
std::string ExportUsage();
