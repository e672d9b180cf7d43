#include "cli/ExportOptions.h"

#include <algorithm>
#include <charconv>

namespace {

bool parsePerLine(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end && value >= Export::MinValuesPerLine &&
           value <= Export::MaxValuesPerLine;
}

// A control character (CR, LF, TAB, ESC, DEL, ...) in the directive would
// break or reshape the data lines it is written into.
bool hasControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Splits "--name=value" into name and value; value is empty and hasValue
// false for a plain "--name".
struct OptionWord {
    std::string name;
    std::string value;
    bool hasValue = false;
};

OptionWord splitOption(const std::string& word)
{
    const auto equals = word.find('=');
    if (word.rfind("--", 0) != 0 || equals == std::string::npos)
        return {word, {}, false};
    return {word.substr(0, equals), word.substr(equals + 1), true};
}

} // namespace

std::string ExportUsage()
{
    return "Usage: tavix-export [--hex] [--per-line N] [--directive TEXT] [-o OUT] FILE.led\n"
           "\n"
           "Writes the assembler data statements of a Tavix pattern file, exactly as the\n"
           "editor's text-file export writes them.\n"
           "\n"
           "  --hex             hexadecimal values ($HH) instead of one binary line per row\n"
           "  --per-line N      hex values per line, 1..16 (default 1)\n"
           "  --directive TEXT  the directive before the values (default .DB)\n"
           "  -o OUT            write to OUT (replaced only once the whole text is built)\n"
           "                    instead of standard output\n"
           "  FILE.led          the pattern file, or - for standard input\n"
           "  -h, --help        show this help\n"
           "  --version         show the version\n";
}

ParsedCommand ParseExportArguments(const std::vector<std::string>& arguments)
{
    ExportOptions options;
    bool haveInput = false;
    bool onlyOperands = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (onlyOperands || word == "-" || word.empty() || word[0] != '-') {
            if (haveInput)
                return UsageError{"more than one input file: " + word};
            options.inputPath = word;
            haveInput = true;
            continue;
        }
        if (word == "--") {
            onlyOperands = true;
            continue;
        }
        const OptionWord option = splitOption(word);
        auto takeValue = [&](std::string& value) -> bool {
            if (option.hasValue) {
                value = option.value;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            value = arguments[++i];
            return true;
        };
        if ((option.name == "--help" || option.name == "-h") && !option.hasValue)
            return ShowHelp{};
        if (option.name == "--version" && !option.hasValue)
            return ShowVersion{};
        if (option.name == "--hex" && !option.hasValue) {
            options.settings.notation = Export::Notation::Hex;
        } else if (option.name == "--per-line") {
            std::string value;
            if (!takeValue(value))
                return UsageError{"--per-line needs a value"};
            if (!parsePerLine(value, options.settings.valuesPerLine))
                return UsageError{"--per-line must be a whole number from 1 to 16: " + value};
        } else if (option.name == "--directive") {
            if (!takeValue(options.settings.directive))
                return UsageError{"--directive needs a value"};
            if (hasControlCharacter(options.settings.directive))
                return UsageError{"--directive must not hold control characters"};
        } else if (option.name == "-o" || option.name == "--output") {
            if (!takeValue(options.outputPath))
                return UsageError{option.name + " needs a file name"};
            if (options.outputPath.empty())
                return UsageError{option.name + " needs a file name"};
        } else {
            return UsageError{"unknown option: " + word};
        }
    }
    if (!haveInput)
        return UsageError{"no pattern file given"};
    return options;
}
