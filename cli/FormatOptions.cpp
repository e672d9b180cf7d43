#include "cli/FormatOptions.h"

#include "output/ExportName.h"
#include "output/ExportPresets.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace {

template <class Value>
using Words = std::vector<std::pair<std::string_view, Value>>;

template <class Value>
std::optional<Value> lookUp(const Words<Value>& words, std::string_view word)
{
    for (const auto& [spelling, value] : words)
        if (spelling == word)
            return value;
    return std::nullopt;
}

template <class Value>
std::string choices(const Words<Value>& words)
{
    std::string text;
    for (const auto& [spelling, value] : words)
        text += (text.empty() ? "" : "|") + std::string(spelling);
    return text;
}

const Words<Export::Syntax> Syntaxes = {{"asm", Export::Syntax::Asm},
                                        {"c", Export::Syntax::C},
                                        {"python", Export::Syntax::Python},
                                        {"bin", Export::Syntax::Bin},
                                        {"led", Export::Syntax::Led}};
const Words<Export::Scan> Scans = {{"rows", Export::Scan::Rows}, {"columns", Export::Scan::Columns}};
const Words<Export::BitOrder> BitOrders = {{"msb", Export::BitOrder::Msb}, {"lsb", Export::BitOrder::Lsb}};
const Words<Export::Halves> HalvesWords = {{"split", Export::Halves::Split},
                                           {"interleaved", Export::Halves::Interleaved}};
const Words<Export::Chain> Chains = {{"first", Export::Chain::First}, {"last", Export::Chain::Last}};

std::optional<int> moduleWidthOf(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 8 || value > 2048 || value % 8 != 0)
        return std::nullopt;
    return value;
}

std::string presetNames()
{
    std::string text;
    for (const Export::Preset& preset : Export::presets())
        text += (text.empty() ? "" : "|") + std::string(preset.name);
    return text;
}

// One option that takes a word from a list into a field.
template <class Value>
FormatOptionResult takeWord(const std::string& name, const std::function<bool(std::string&)>& takeValue,
                            const Words<Value>& words, Value& field)
{
    std::string value;
    if (!takeValue(value))
        return {true, name + " needs a value: " + choices(words)};
    const auto found = lookUp(words, value);
    if (!found)
        return {true, name + " must be one of " + choices(words) + ": " + value};
    field = *found;
    return {true, {}};
}

FormatOptionResult takeFlag(const std::string& name, bool hasValue, bool& field)
{
    if (hasValue)
        return {true, name + " takes no value"};
    field = true;
    return {true, {}};
}

FormatOptionResult takeValued(const std::string& name, const std::function<bool(std::string&)>& takeValue,
                              ExportOptions& options)
{
    std::string value;
    if (!takeValue(value))
        return {true, name + " needs a value"};
    if (name == "--module-width") {
        const auto width = moduleWidthOf(value);
        if (!width)
            return {true, "--module-width must be a multiple of 8 from 8 to 2048: " + value};
        options.layout.moduleWidth = *width;
    } else if (name == "--preset") {
        const auto layout = Export::presetLayout(value);
        if (!layout)
            return {true, "--preset must be one of " + presetNames() + ": " + value};
        options.layout = *layout;
    } else if (name == "--name") {
        if (!Export::isIdentifier(value))
            return {true, "--name must be letters, digits and _, not starting with a digit: " + value};
        options.name = value;
    } else {
        if (value.empty())
            return {true, name + " needs a file name"};
        options.dataPath = value;
    }
    return {true, {}};
}

} // namespace

FormatOptionResult TakeFormatOption(const std::string& name, bool hasValue,
                                    const std::function<bool(std::string&)>& takeValue, ExportOptions& options)
{
    if (name == "--syntax")
        return takeWord(name, takeValue, Syntaxes, options.syntax);
    if (name == "--scan")
        return takeWord(name, takeValue, Scans, options.layout.scan);
    if (name == "--bit-order")
        return takeWord(name, takeValue, BitOrders, options.layout.bitOrder);
    if (name == "--halves")
        return takeWord(name, takeValue, HalvesWords, options.layout.halves);
    if (name == "--chain")
        return takeWord(name, takeValue, Chains, options.layout.chain);
    if (name == "--invert")
        return takeFlag(name, hasValue, options.layout.invert);
    if (name == "--progmem")
        return takeFlag(name, hasValue, options.progmem);
    if (name == "--art")
        return takeFlag(name, hasValue, options.art);
    if (name == "--module-width" || name == "--preset" || name == "--name" || name == "--from-data")
        return takeValued(name, takeValue, options);
    return {};
}

std::string CheckFormatOptions(const ExportOptions& options)
{
    if (options.progmem && options.syntax != Export::Syntax::C)
        return "--progmem needs --syntax c";
    if (options.art && (options.syntax == Export::Syntax::Bin || options.syntax == Export::Syntax::Led))
        return "--art needs --syntax asm, c or python";
    return {};
}

std::string FormatUsage()
{
    return "\n"
           "Language and byte layout (the defaults are the editor's export):\n"
           "  --syntax asm|c|python|bin|led\n"
           "                    assembler lines (default), a C or Python array, the raw\n"
           "                    bytes, or a pattern file as the editor saves it\n"
           "  --scan rows|columns   bytes of 8 columns of a row (default), or of the top\n"
           "                    or bottom 8 rows of a column\n"
           "  --bit-order msb|lsb   a byte's first dot in bit 7 (default) or bit 0\n"
           "  --halves split|interleaved\n"
           "                    column scan: every top byte then every bottom byte\n"
           "                    (default), or each column's top and bottom bytes together\n"
           "  --invert          every byte inverted (0 lights the LED)\n"
           "  --module-width M  modules of M columns, a multiple of 8 (default: one module)\n"
           "  --chain first|last    which module comes first (default first)\n"
           "  --preset max7219|ht1632c|ssd1306|p10\n"
           "                    a driver's layout; options after it override it\n"
           "  --name NAME       the array's name in C and Python (default: the file's name)\n"
           "  --progmem         C: the array in an AVR's program memory\n"
           "  --art             asm, C, Python: comment lines drawing the pattern first\n"
           "  --from-data DATA  read assembler, C or Python data statements (- for standard\n"
           "                    input) with the same layout instead of a pattern file\n"
           "With --syntax c or python, --per-line counts the values of either notation\n"
           "(default 16).\n";
}

Export::Settings ExportSettingsOf(const ExportOptions& options, std::string_view dateText)
{
    Export::Settings settings;
    settings.syntax = options.syntax;
    settings.notation = options.hex ? Export::Notation::Hex : Export::Notation::Binary;
    settings.directive = options.directive;
    settings.valuesPerLine = options.perLineGiven ? options.perLine : Export::defaultValuesPerLine(options.syntax);
    settings.layout = options.layout;
    const std::string& source = options.dataPath.empty() ? options.inputPath : options.dataPath;
    settings.name = options.name.empty() ? Export::nameFromPath(source) : options.name;
    settings.progmem = options.progmem;
    settings.art = options.art;
    settings.dateText = dateText;
    return settings;
}
