/*
 * Handles the options for the output language and the byte layout, first one by one and then as a
 * whole. TakeFormatOption writes each choice into the settings but keeps a preset aside;
 * FinishFormatOptions then merges the preset with the layout options that were given, fills in
 * defaults and refuses combinations that cannot work. It relies on the set of given names, because
 * a stored value alone does not show whether the user chose it.
 */
#include "cli/FormatOptions.h"

#include "cli/OptionEffects.h"
#include "cli/OptionValue.h"
#include "model/Width.h"
#include "output/ExportName.h"
#include "output/ExportPresets.h"


namespace {

// Read in both directions: TakeFormatOption looks up a value by its word, SyntaxWord a word by its
// value. A syntax missing here could not be chosen and would have an empty word.
const Words<Export::Syntax> Syntaxes = {{"asm", Export::Syntax::Asm},
                                        {"c", Export::Syntax::C},
                                        {"python", Export::Syntax::Python},
                                        {"bin", Export::Syntax::Bin},
                                        {"led", Export::Syntax::Led},
                                        {"png", Export::Syntax::Png}};
const Words<Export::Scan> Scans = {{"rows", Export::Scan::Rows}, {"columns", Export::Scan::Columns}};
const Words<Export::BitOrder> BitOrders = {{"msb", Export::BitOrder::Msb}, {"lsb", Export::BitOrder::Lsb}};
const Words<Export::Halves> HalvesWords = {{"split", Export::Halves::Split},
                                           {"interleaved", Export::Halves::Interleaved}};
const Words<Export::Chain> Chains = {{"first", Export::Chain::First}, {"last", Export::Chain::Last}};

// Joins the names with bars for the error message; the test for empty text keeps a bar from the
// front.
std::string presetNames()
{
    std::string text;
    for (const Export::Preset& preset : Export::presets()) {
        if (!text.empty())
            text += '|';
        text += preset.name;
    }
    return text;
}

// Takes the options whose value needs more than a word table. The last branch has no test of its
// own and treats the value as a data source, so a name added to the caller's list needs its own
// branch here.
OptionResult takeValued(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    std::string value;
    if (!option.takeValue(value))
        return {true, name + " needs a value"};
    if (name == "--module-width") {
        int width = 0;
        // The range is tested first, then the module rule: 12 lies between 8 and the maximum but
        // is no multiple of 8. The settings change only after both tests.
        if (!wholeNumberIn(value, Width::Step, Width::Max, width) || !Export::isModuleWidth(width))
            return {true, "--module-width must be a multiple of " + std::to_string(Width::Step) + " from " +
                              std::to_string(Width::Step) + " to " + std::to_string(Width::Max) + ": " + value};
        options.settings.layout.moduleWidth = width;
    } else if (name == "--preset") {
        const auto layout = Export::presetLayout(value);
        if (!layout)
            return {true, "--preset must be one of " + presetNames() + ": " + value};
        options.preset = *layout;
    } else if (name == "--name") {
        if (!Export::isIdentifier(value))
            return {true, "--name must be letters, digits and _, not starting with a digit: " + value};
        options.settings.name = value;
    } else {
        // Reached for --from-data; a dash passes, as it stands for standard input.
        if (value.empty())
            return {true, name + " needs a file name"};
        return takeSource(options, ExportOptions::Source::Data, value);
    }
    return {true, {}};
}

} // namespace

OptionResult TakeFormatOption(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    if (name == "--syntax")
        return takeWord(option, Syntaxes, options.settings.syntax);
    if (name == "--scan")
        return takeWord(option, Scans, options.settings.layout.scan);
    if (name == "--bit-order")
        return takeWord(option, BitOrders, options.settings.layout.bitOrder);
    if (name == "--halves")
        return takeWord(option, HalvesWords, options.settings.layout.halves);
    if (name == "--chain")
        return takeWord(option, Chains, options.settings.layout.chain);
    if (name == "--invert")
        return takeFlag(option, options.settings.layout.invert);
    if (name == "--progmem")
        return takeFlag(option, options.settings.progmem);
    if (name == "--art")
        return takeFlag(option, options.settings.art);
    // These four share takeValued, which relies on being called with no other name.
    if (name == "--module-width" || name == "--preset" || name == "--name" || name == "--from-data")
        return takeValued(option, options);
    return {};
}

std::string_view SyntaxWord(Export::Syntax syntax)
{
    for (const auto& [word, value] : Syntaxes)
        if (value == syntax)
            return word;
    // Reached when the table has no entry for the syntax.
    return {};
}

// To be called once, after the last option: the defaults depend on the final syntax and source.
// The merge, the defaults and the checks work on the same settings, and idleOption sees the
// finished result.
std::string FinishFormatOptions(ExportOptions& options)
{
    Export::Settings& settings = options.settings;
    // The given names tell a chosen value from a default one. With "--scan rows --preset P" the
    // scan stays at rows even if P sets columns, while layout fields that were not given follow P.
    if (options.preset)
        settings.layout = OptionEffects::layoutOverPreset(*options.preset, settings.layout, options.given);
    // Waits until now because --syntax may come after other options; a count the user gave is
    // kept.
    if (!options.wasGiven("--per-line"))
        settings.valuesPerLine = Export::defaultValuesPerLine(settings.syntax);
    // For a text source, input holds the text to draw and not a path, so an empty path is passed
    // in place of it.
    if (!options.wasGiven("--name"))
        settings.name =
            Export::nameFromPath(options.source == ExportOptions::Source::Text ? std::string() : options.input);
    if (settings.progmem && settings.syntax != Export::Syntax::C)
        return "--progmem needs --syntax c";
    // Art is drawn as comment lines, which raw bytes, pattern files and pictures have no place
    // for.
    if (settings.art && (settings.syntax == Export::Syntax::Bin || settings.syntax == Export::Syntax::Led ||
                         settings.syntax == Export::Syntax::Png))
        return "--art needs --syntax asm, c or python";
    // Comes last so that the plain conflicts above get their own messages first.
    return OptionEffects::idleOption(options);
}

std::string FormatUsage()
{
    // The preset names are typed out here, while the error for a wrong --preset builds its list
    // from Export::presets(); a new preset has to be added to this text by hand. The leading
    // newline sets the section apart from the usage text before it.
    return "\n"
           "Language and byte layout (the defaults are the editor's export):\n"
           "  --syntax asm|c|python|bin|led|png\n"
           "                    assembler lines (default), a C or Python array, the raw\n"
           "                    bytes, a pattern file as the editor saves it, or a PNG\n"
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
           "                    a driver's layout; the layout options given override it\n"
           "  --name NAME       the array's name in C and Python (default: the file's name)\n"
           "  --progmem         C: the array in an AVR's program memory\n"
           "  --art             asm, C, Python: comment lines drawing the pattern first\n"
           "  --from-data DATA  read assembler, C or Python data statements (- for standard\n"
           "                    input) with the same layout instead of a pattern file\n"
           "With --syntax c or python, --per-line counts the values of either notation\n"
           "(default 16).\n";
}
