#include "cli/TextOptions.h"

#include "text/TextRenderer.h"

OptionResult TakeTextOption(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    if (name == "--spacing") {
        options.spacingGiven = true;
        return takeNumber(option, TextRenderer::MinSpacing, TextRenderer::MaxSpacing, options.spacing);
    }
    if (name != "--text" && name != "--font")
        return {};
    std::string value;
    if (!option.takeValue(value))
        return {true, name + " needs a value"};
    if (name == "--text")
        return takeSource(options, ExportOptions::Source::Text, value);
    if (value.empty())
        return {true, "--font needs a file name"};
    options.fontPath = value;
    return {true, {}};
}

std::string CheckTextOptions(const ExportOptions& options)
{
    if (options.source == ExportOptions::Source::Text)
        return {};
    if (!options.fontPath.empty())
        return "--font needs --text";
    if (options.spacingGiven)
        return "--spacing needs --text";
    return {};
}

std::string TextUsage()
{
    return "\n"
           "A text instead of a pattern file:\n"
           "  --text TEXT       the pattern is the text (UTF-8) drawn from column 1, as wide\n"
           "                    as the text rounded up to a multiple of 8 (at least 8)\n"
           "  --font FILE       a GNU Unifont .hex font (default\n"
           "                    /usr/share/unifont/unifont_jp.hex, else unifont.hex)\n"
           "  --spacing N       empty columns between characters, 0..16 (default 0)\n"
           "Characters the font lacks are drawn as its U+FFFD (blank without one) and\n"
           "named on standard error; a text wider than 2048 columns is exit 2.\n";
}
