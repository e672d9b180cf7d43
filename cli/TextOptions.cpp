/*
 * Reads the options that draw a pattern from a text, and refuses the ones that make no sense
 * without it. TakeTextOption stores values and given flags as the words arrive, in any order;
 * CheckTextOptions judges them afterwards, when the source is settled. --text itself goes through
 * takeSource, which refuses a second source.
 */
#include "cli/TextOptions.h"

#include "text/TextRenderer.h"

OptionResult TakeTextOption(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    if (name == "--spacing") {
        // This flag also tells makePattern that a spacing of 0 was asked for and is not merely the
        // default.
        options.spacingGiven = true;
        return takeNumber(option, TextRenderer::MinSpacing, TextRenderer::MaxSpacing, options.spacing);
    }
    if (name == "--size") {
        options.sizeGiven = true;
        return takeNumber(option, OutlineFont::MinSize, OutlineFont::MaxSize, options.outlineSize);
    }
    if (name == "--proportional") {
        options.proportional = true;
        return {true, {}};
    }
    // Other names must leave before takeValue is called, since fetching a value can use up the
    // next argument, which would be lost to the option's real taker.
    if (name != "--text" && name != "--font")
        return {};
    std::string value;
    if (!option.takeValue(value))
        return {true, name + " needs a value"};
    if (name == "--text")
        return takeSource(options, ExportOptions::Source::Text, value);
    // Only --font refuses an empty value here; an empty --text has already gone on to takeSource.
    if (value.empty())
        return {true, "--font needs a file or family name"};
    // Appended, never replaced: the order given is the order in which the fonts are searched for a
    // character.
    options.fontPaths.push_back(value);
    return {true, {}};
}

std::string CheckTextOptions(const ExportOptions& options)
{
    if (options.source == ExportOptions::Source::Text)
        return {};
    if (!options.fontPaths.empty())
        return "--font needs --text";
    if (options.proportional)
        return "--proportional needs --text";
    // Tests the flag rather than the size, because --size 16 equals the default and would
    // otherwise go unnoticed. The first misplaced option in this fixed order is named, so
    // --spacing with --size reports --size.
    if (options.sizeGiven)
        return "--size needs --text";
    if (options.spacingGiven)
        return "--spacing needs --text";
    return {};
}

std::string TextUsage()
{
    // The limits and default font paths are spelled out by hand and do not follow the constants
    // used above.
    return "\n"
           "A text instead of a pattern file:\n"
           "  --text TEXT       the pattern is the text (UTF-8) drawn from column 1, as wide\n"
           "                    as the text rounded up to a multiple of 8 (at least 8)\n"
           "  --font FONT       a font file: GNU Unifont .hex, BDF 2.1, PCF (plain or\n"
           "                    gzip), TrueType or OpenType (.ttf, .otf, .ttc), or the\n"
           "                    family name of an installed outline font (\"IPAGothic\");\n"
           "                    given again, each character comes from the first font\n"
           "                    that has it (default /usr/share/unifont/unifont_jp.hex,\n"
           "                    else unifont.hex)\n"
           "  --size PX         the pixel size of outline fonts, 6..16 (default 16)\n"
           "  --spacing N       empty columns between characters, 0..16 (default 0,\n"
           "                    1 with --proportional)\n"
           "  --proportional    each character as wide as its lit columns\n"
           "A line feed starts a second line when every font is at most 8 rows high.\n"
           "Characters no font has are drawn as the first U+FFFD of the fonts (blank\n"
           "without one; left out on two lines) and named on standard error; a text\n"
           "wider than 2048 columns is exit 2.\n";
}
