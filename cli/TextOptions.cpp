#include "cli/TextOptions.h"

#include "text/TextRenderer.h"

#include <charconv>
#include <optional>

namespace {

std::optional<int> spacingOf(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < TextRenderer::MinSpacing ||
        value > TextRenderer::MaxSpacing)
        return std::nullopt;
    return value;
}

} // namespace

FormatOptionResult TakeTextOption(const std::string& name, const std::function<bool(std::string&)>& takeValue,
                                  ExportOptions& options)
{
    if (name != "--text" && name != "--font" && name != "--spacing")
        return {};
    std::string value;
    if (!takeValue(value))
        return {true, name + " needs a value"};
    if (name == "--text") {
        options.text = value;
        options.textGiven = true;
    } else if (name == "--font") {
        if (value.empty())
            return {true, "--font needs a file name"};
        options.fontPath = value;
    } else {
        const auto spacing = spacingOf(value);
        if (!spacing)
            return {true, "--spacing must be a whole number from " + std::to_string(TextRenderer::MinSpacing) +
                              " to " + std::to_string(TextRenderer::MaxSpacing) + ": " + value};
        options.spacing = *spacing;
        options.spacingGiven = true;
    }
    return {true, {}};
}

std::string CheckTextOptions(const ExportOptions& options, bool haveInput)
{
    if (!options.textGiven) {
        if (!options.fontPath.empty())
            return "--font needs --text";
        if (options.spacingGiven)
            return "--spacing needs --text";
        return {};
    }
    if (haveInput)
        return "a pattern file and --text given together";
    if (!options.dataPath.empty())
        return "--from-data and --text given together";
    if (!options.imagePath.empty())
        return "--image and --text given together";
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
