#pragma once

#include "output/Board.h"
#include "output/ExportSettings.h"
#include "output/FirmwareSettings.h"
#include "picture/DotConversion.h"
#include "text/OutlineFont.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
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
    // The options given on the command line, by the name they were given
    // with: what was not given follows the syntax, the input or the preset,
    // and what was given must have an effect.
    std::set<std::string, std::less<>> given;
    // The layout of --preset; the layout options given override it
    // whatever their order.
    std::optional<Export::Layout> preset;

    bool wasGiven(std::string_view option) const { return given.find(option) != given.end(); }

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;

    // Pictures (cli/PictureOptions.h).
    DotConversion::Options conversion;
    bool thresholdGiven = false;
    bool litGiven = false;
    int scale = 0;           // with png: 0 one grey pixel per dot, 2..64 the LED look
    int imageLeft = 0;       // the picture's first column after scaling to 16 rows
    bool imageLeftGiven = false;

    // The fonts and spacing of a text (cli/TextOptions.h).
    std::vector<std::string> fontPaths; // in the order given; none: the default font
    int spacing = 0;
    bool spacingGiven = false;
    bool proportional = false;
    // The pixel size of outline fonts (--size).
    int outlineSize = OutlineFont::DefaultSize;
    bool sizeGiven = false;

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
