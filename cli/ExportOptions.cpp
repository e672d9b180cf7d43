/*
 * Turns the command line into one ParsedCommand: options to run with, a request for help or
 * version, or a usage error. Each word is either a source operand or an option; an option is
 * offered to a row of takers until one knows it, and that taker fetches the value itself. Checks
 * that depend on several options wait for finish, after the last argument. The first error ends
 * the parse.
 */
#include "cli/ExportOptions.h"

#include "cli/BoardOptions.h"
#include "cli/FormatOptions.h"
#include "cli/OptionValue.h"
#include "cli/PictureOptions.h"
#include "cli/TextOptions.h"

#include <algorithm>

namespace {

// A control character (CR, LF, TAB, ESC, DEL, ...) in the directive would
// break or reshape the data lines it is written into.
bool hasControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char ch) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as less than
        // 0x20; the cast makes it 195, which passes.
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The options of the editor's own export panel, and the output file.
OptionResult takePanelOption(const OptionWord& option, ExportOptions& options)
{
    // The flag is read into a local and can only switch the notation to Hex; otherwise the
    // notation keeps its present value.
    if (option.name == "--hex") {
        bool hex = false;
        const OptionResult result = takeFlag(option, hex);
        if (hex)
            options.settings.notation = Export::Notation::Hex;
        return result;
    }
    if (option.name == "--per-line")
        return takeNumber(option, Export::MinValuesPerLine, Export::MaxValuesPerLine,
                          options.settings.valuesPerLine);
    if (option.name == "--directive") {
        // The text is stored before it is checked. That is harmless because an error makes
        // ParseExportArguments drop the options. An empty directive is accepted.
        if (!option.takeValue(options.settings.directive))
            return {true, "--directive needs a value"};
        if (hasControlCharacter(options.settings.directive))
            return {true, "--directive must not hold control characters"};
        return {true, {}};
    }
    if (option.name == "-o" || option.name == "--output") {
        // An empty name is refused because an empty outputPath already means standard output.
        if (!option.takeValue(options.outputPath) || options.outputPath.empty())
            return {true, option.name + " needs a file name"};
        return {true, {}};
    }
    return {};
}

// The board's taker comes first: it notes the layout options a board
// refuses before their own taker takes them.
constexpr OptionTaker Takers[] = {TakeBoardOption, takePanelOption, TakeFormatOption, TakePictureOption,
                                  TakeTextOption};

// Splits "--name=value" into name and value.
OptionWord optionWord(const std::string& word, const std::vector<std::string>& arguments, std::size_t& i)
{
    // The first equals sign splits the word, so "--directive=a=b" gives the value "a=b". Words
    // with a single dash are not split: "-o=x" stays whole and does not match -o.
    const auto equals = word.find('=');
    if (word.rfind("--", 0) == 0 && equals != std::string::npos) {
        const std::string value = word.substr(equals + 1);
        // The value is captured by copy, since the function that returns refers to it after this
        // local is gone.
        return {word.substr(0, equals), true, [value](std::string& out) {
                    out = value;
                    return true;
                }};
    }
    // Refers to the caller's loop index, so the word must be used within the same turn of the
    // loop. Taking the value advances i, which keeps the loop from reading it again as an
    // argument; a taker that asks for no value leaves the next word alone. The next word is taken
    // whatever it looks like: "-o --hex" writes to a file named "--hex".
    return {word, false, [&arguments, &i](std::string& out) {
                if (i + 1 >= arguments.size())
                    return false;
                out = arguments[++i];
                return true;
            }};
}

// The option's taker's verdict; an error for an option no taker knows.
// A taken option is remembered as given.
std::string takeOption(const std::string& word, const OptionWord& option, ExportOptions& options)
{
    for (const OptionTaker take : Takers)
        if (const OptionResult result = take(option, options); result.known) {
            // The name is stored without its value, and -o and --output count as two names.
            // FinishFormatOptions later asks this set whether a default is needed.
            if (result.error.empty())
                options.given.insert(option.name);
            return result.error;
        }
    // Shows the word as typed, including a part after the equals sign.
    return "unknown option: " + word;
}

// Combinations the options cannot honour once every argument was taken;
// empty when there are none.
std::string finish(ExportOptions& options)
{
    // The order decides which message appears when several apply. FinishFormatOptions comes last
    // because it derives the array's name from the input, which the source check has just
    // confirmed.
    if (std::string error = CheckPictureOptions(options); !error.empty())
        return error;
    if (std::string error = CheckTextOptions(options); !error.empty())
        return error;
    if (!options.sourceGiven)
        return "no pattern file given";
    if (std::string error = CheckBoardOptions(options); !error.empty())
        return error;
    return FinishFormatOptions(options);
}

} // namespace

std::string ExportUsage()
{
    return "Usage: tavix-export [--hex] [--per-line N] [--directive TEXT] [-o OUT] FILE.led\n"
           "       tavix-export [OPTION]... --from-data DATA|-\n"
           "       tavix-export [OPTION]... --image PICTURE|-\n"
           "       tavix-export [OPTION]... --text TEXT [--font FONT]... [--size PX] [--spacing N]\n"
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
           "  --version         show the version\n" +
           FormatUsage() + PictureUsage() + TextUsage() + BoardUsage();
}

ParsedCommand ParseExportArguments(const std::vector<std::string>& arguments)
{
    ExportOptions options;
    bool onlyOperands = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // The test for an empty word must stand before word[0]; an empty argument counts as a
        // source. A lone dash does too, as it names standard input.
        if (onlyOperands || word == "-" || word.empty() || word[0] != '-') {
            if (const OptionResult input = takeSource(options, ExportOptions::Source::Pattern, word);
                !input.error.empty())
                return UsageError{input.error};
            continue;
        }
        if (word == "--") {
            // From here on a file whose name begins with a dash can be given.
            onlyOperands = true;
            continue;
        }
        const OptionWord option = optionWord(word, arguments, i);
        // Answered at once, so help needs no source and skips the combination checks; an error in
        // an earlier argument still wins. With a value attached, as in "--help=x", the word goes
        // to the takers instead.
        if ((option.name == "--help" || option.name == "-h") && !option.hasValue)
            return ShowHelp{};
        if (option.name == "--version" && !option.hasValue)
            return ShowVersion{};
        // May move i past the option's value; word still refers to the option itself.
        if (const std::string error = takeOption(word, option, options); !error.empty())
            return UsageError{error};
    }
    if (const std::string error = finish(options); !error.empty())
        return UsageError{error};
    return options;
}
