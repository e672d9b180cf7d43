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
    // Data statements to read instead of a pattern file; "-": standard input.
    std::string dataPath;
    // Whether the count of values per line and the array's name were given;
    // otherwise they follow the syntax and the input's file name.
    bool perLineGiven = false;
    bool nameGiven = false;

    // Pictures (cli/PictureOptions.h).
    std::string imagePath;   // a picture to read instead of a pattern file; "-": standard input
    int threshold = 128;
    bool thresholdGiven = false;
    bool litDark = false;    // light the pixels below the threshold
    bool litGiven = false;
    bool png = false;        // a PNG instead of text
    int scale = 0;           // with png: 0 one grey pixel per dot, 2..64 the LED look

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
