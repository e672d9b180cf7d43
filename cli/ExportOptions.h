#pragma once

#include "output/ExportSettings.h"

#include <string>
#include <variant>
#include <vector>

// What tavix-export was asked to do.
struct ExportOptions {
    bool hex = false;
    int perLine = 1;
    std::string directive = ".DB";
    std::string outputPath;  // empty: standard output
    std::string inputPath;   // "-": standard input
    bool perLineGiven = false;

    // The language and the byte layout (cli/FormatOptions.h).
    Export::Syntax syntax = Export::Syntax::Asm;
    Export::Layout layout;
    std::string name;        // empty: from the input's file name
    bool progmem = false;
    bool art = false;
    std::string dataPath;    // data statements to read instead of a pattern file; "-": standard input

    // A text drawn with a .hex font instead of a pattern file
    // (cli/TextOptions.h).
    bool textGiven = false;
    std::string text;
    std::string fontPath;    // empty: the default font
    int spacing = 0;
    bool spacingGiven = false;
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
