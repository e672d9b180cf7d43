#include "cli/PictureOptions.h"

#include <charconv>

namespace {

// Picture values are spelled here rather than taken from the picture
// library, which needs Qt: the options parse without it.
constexpr int MinThreshold = 0;
constexpr int MaxThreshold = 255;
constexpr int MinScale = 2;
constexpr int MaxScale = 64;

bool wholeNumberIn(const std::string& text, int low, int high, int& value)
{
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc{} || stop != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

FormatOptionResult takeNumber(const std::string& name, const std::function<bool(std::string&)>& takeValue,
                              int low, int high, int& field)
{
    std::string value;
    if (!takeValue(value))
        return {true, name + " needs a value"};
    if (!wholeNumberIn(value, low, high, field))
        return {true, name + " must be a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ": " + value};
    return {true, {}};
}

FormatOptionResult takeSyntax(bool hasValue, const std::function<bool(std::string&)>& takeValue,
                              ExportOptions& options)
{
    std::string value;
    if (!takeValue(value))
        return TakeFormatOption("--syntax", hasValue, takeValue, options);
    options.png = value == "png";
    if (options.png)
        return {true, {}};
    // The value is taken already; the text syntaxes read it from here.
    return TakeFormatOption("--syntax", true, [&value](std::string& out) {
        out = value;
        return true;
    }, options);
}

} // namespace

FormatOptionResult TakePictureOption(const std::string& name, bool hasValue,
                                     const std::function<bool(std::string&)>& takeValue,
                                     ExportOptions& options)
{
    if (name == "--syntax")
        return takeSyntax(hasValue, takeValue, options);
    if (name == "--image") {
        if (!takeValue(options.imagePath) || options.imagePath.empty())
            return {true, "--image needs a file name"};
        return {true, {}};
    }
    if (name == "--threshold") {
        options.thresholdGiven = true;
        return takeNumber(name, takeValue, MinThreshold, MaxThreshold, options.threshold);
    }
    if (name == "--lit") {
        std::string value;
        if (!takeValue(value) || (value != "bright" && value != "dark"))
            return {true, "--lit must be one of bright|dark: " + value};
        options.litDark = value == "dark";
        options.litGiven = true;
        return {true, {}};
    }
    if (name == "--scale")
        return takeNumber(name, takeValue, MinScale, MaxScale, options.scale);
    return {};
}

std::string CheckPictureOptions(const ExportOptions& options, bool inputGiven)
{
    const bool image = !options.imagePath.empty();
    if (image && inputGiven)
        return "a pattern file and --image given together";
    if (image && !options.dataPath.empty())
        return "--from-data and --image given together";
    if (!image && (options.thresholdGiven || options.litGiven))
        return (options.thresholdGiven ? "--threshold" : "--lit") + std::string(" needs --image");
    if (options.scale != 0 && !options.png)
        return "--scale needs --syntax png";
    const Export::Settings& settings = options.settings;
    if (options.png && (settings.notation == Export::Notation::Hex || options.perLineGiven || settings.art ||
                        settings.progmem || !(settings.layout == Export::Layout{})))
        return "--syntax png draws the dots: it takes no notation, layout or comment options";
    return {};
}

std::string PictureUsage()
{
    return "\n"
           "Pictures:\n"
           "  --image PICTURE   read a picture (PNG, BMP, GIF, JPEG, PGM/PPM, TGA; - for\n"
           "                    standard input) instead of a pattern file: up to 16 pixels\n"
           "                    high one pixel per dot from row 1, taller ones scaled to\n"
           "                    16 rows; at most 2048 columns\n"
           "  --threshold N     brightness 0..255 from which a pixel is lit (default 128)\n"
           "  --lit bright|dark light the pixels at or above the threshold (default), or\n"
           "                    those below it (a dark drawing on white)\n"
           "  --syntax png      write a PNG instead of text: one 8-bit grey pixel per dot,\n"
           "                    255 lit and 0 unlit, which --image reads back\n"
           "  --scale N         with --syntax png: the LED look instead, N x N pixels per\n"
           "                    dot (2..64), red and grey circles on black\n";
}
