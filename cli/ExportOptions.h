#pragma once

#include "output/Board.h"
#include "output/ExportSettings.h"
#include "output/FirmwareSettings.h"
#include "picture/DotConversion.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What tavix-export was asked to do.
struct ExportOptions {
    // Where the pattern comes from: a pattern file, data statements read
    // with the layout, a picture, or a text drawn with a .hex font.
    enum class Source { Pattern, Data, Image, Text };

    Export::Settings settings;
    std::string outputPath;  // empty: standard output
    Source source = Source::Pattern;
    // The file of the source ("-": standard input), or the text itself.
    std::string input;
    bool sourceGiven = false;
    // Whether the count of values per line and the array's name were given;
    // otherwise they follow the syntax and the input's file name.
    bool perLineGiven = false;
    bool nameGiven = false;

    // Pictures (cli/PictureOptions.h).
    DotConversion::Options conversion;
    bool thresholdGiven = false;
    bool litGiven = false;
    int scale = 0;           // with png: 0 one grey pixel per dot, 2..64 the LED look

    // The font and spacing of a text (cli/TextOptions.h).
    std::string fontPath;    // empty: the default font
    int spacing = 0;
    bool spacingGiven = false;

    // A board (cli/BoardOptions.h): the byte exports' layout, or with
    // firmware the program written to the folder outputPath.
    std::optional<Boards::Board> board;
    bool firmware = false;
    FirmwareSettings firmwareSettings;
    // The options given that a board refuses, and the firmware's own.
    std::vector<std::string> boardRefusedOptions;
    std::vector<std::string> firmwareOptions;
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
