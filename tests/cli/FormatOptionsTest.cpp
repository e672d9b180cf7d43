/*
 * Checks how the syntax, layout and source options combine into export settings, and which values
 * and combinations are refused. Accepted lists are parsed and compared with expected Settings,
 * Layout or single fields. Refused lists either go to a shared check as a table or have their
 * UsageError message compared word for word. The later tests build on two rules: a preset lies
 * beneath the options given one by one, and an option that can't change the result is an error.
 */
#include "ParsedArguments.h"
#include "cli/ExportOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Export::BitOrder;
using Export::Chain;
using Export::Halves;
using Export::Layout;
using Export::Scan;
using Export::Syntax;

} // namespace

TEST(FormatOptions, DefaultsAreTheEditorsExport)
{
    const ExportOptions options = ParsedArguments::parsed({"a.led"});
    EXPECT_EQ(options.source, ExportOptions::Source::Pattern);
    Export::Settings expected;
    // The name follows from the input "a.led" even though asm output is chosen, so it has to be
    // set before the whole structs can be compared.
    expected.name = "a";
    EXPECT_EQ(options.settings, expected);
}

TEST(FormatOptions, EveryLayoutOptionInBothSpellings)
{
    // The initializer is positional: scan, bit order, halves, invert, module width, chain. A
    // change to the order of Layout's fields affects the other tables in this test file as well.
    const Layout expected{Scan::Columns, BitOrder::Lsb, Halves::Interleaved, true, 16, Chain::Last};
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--scan", "columns", "--bit-order", "lsb", "--halves", "interleaved", "--invert", "--module-width",
              "16", "--chain", "last", "a.led"},
             {"a.led", "--scan=columns", "--bit-order=lsb", "--halves=interleaved", "--invert", "--module-width=16",
              "--chain=last"},
         })
        EXPECT_EQ(ParsedArguments::parsed(arguments).settings.layout, expected);
}

TEST(FormatOptions, SyntaxNameAndFlags)
{
    struct SyntaxCase {
        const char* word;
        Syntax syntax;
    };
    // The words are the same six, in the same order, that the error message and the usage text
    // list further down.
    for (const SyntaxCase& c : {SyntaxCase{"asm", Syntax::Asm}, SyntaxCase{"c", Syntax::C},
                                SyntaxCase{"python", Syntax::Python}, SyntaxCase{"bin", Syntax::Bin},
                                SyntaxCase{"led", Syntax::Led}, SyntaxCase{"png", Syntax::Png}})
        EXPECT_EQ(ParsedArguments::parsed({"--syntax", c.word, "a.led"}).settings.syntax, c.syntax) << c.word;
    // --progmem is accepted here because the syntax is c; the table of bad values shows it refused
    // for asm and python, and --art refused for bin and led.
    const Export::Settings settings = ParsedArguments::parsed({"--syntax=c", "--name=logo_2", "--progmem", "--art", "a.led"}).settings;
    EXPECT_EQ(settings.name, "logo_2");
    EXPECT_TRUE(settings.progmem);
    EXPECT_TRUE(settings.art);
    // --from-data names the input itself, so no separate input word follows, and `-` as its value
    // selects standard input just as the lone dash does.
    const ExportOptions data = ParsedArguments::parsed({"--from-data", "old.asm"});
    EXPECT_EQ(data.source, ExportOptions::Source::Data);
    EXPECT_EQ(data.input, "old.asm");
    EXPECT_EQ(ParsedArguments::parsed({"--from-data=-"}).input, "-");
}

// The result must not depend on where --preset stands. A parser that wrote the preset's layout the
// moment it met the word would wipe out options given earlier, so the given options have to be
// applied on top of it.
TEST(FormatOptions, APresetSetsTheWholeLayoutAndGivenOptionsOverrideItInAnyOrder)
{
    struct PresetCase {
        std::vector<std::string> arguments;
        Layout expected;
    };
    // Example: --bit-order lsb before --preset max7219 keeps Lsb and takes rows, split halves,
    // module width 8 and chain last from the preset. With two presets the last one replaces the
    // first as a whole, so nothing of the ssd1306 column scan or Lsb order remains.
    const PresetCase cases[] = {
        {{"--preset", "max7219"}, {Scan::Rows, BitOrder::Msb, Halves::Split, false, 8, Chain::Last}},
        {{"--preset=ht1632c"}, {Scan::Columns, BitOrder::Msb, Halves::Interleaved, false, 0, Chain::First}},
        {{"--preset", "ssd1306"}, {Scan::Columns, BitOrder::Lsb, Halves::Split, false, 0, Chain::First}},
        {{"--preset", "p10"}, {Scan::Rows, BitOrder::Msb, Halves::Split, true, 0, Chain::First}},
        {{"--preset", "max7219", "--chain", "first", "--module-width", "32"},
         {Scan::Rows, BitOrder::Msb, Halves::Split, false, 32, Chain::First}},
        {{"--invert", "--bit-order", "lsb", "--preset", "ssd1306"},
         {Scan::Columns, BitOrder::Lsb, Halves::Split, true, 0, Chain::First}},
        {{"--bit-order", "lsb", "--preset", "max7219"}, {Scan::Rows, BitOrder::Lsb, Halves::Split, false, 8, Chain::Last}},
        {{"--chain", "first", "--module-width", "16", "--preset", "max7219"},
         {Scan::Rows, BitOrder::Msb, Halves::Split, false, 16, Chain::First}},
        {{"--halves", "split", "--scan", "columns", "--preset=p10"},
         {Scan::Columns, BitOrder::Msb, Halves::Split, true, 0, Chain::First}},
        {{"--preset", "ssd1306", "--preset", "max7219"}, {Scan::Rows, BitOrder::Msb, Halves::Split, false, 8, Chain::Last}},
    };
    for (const PresetCase& c : cases) {
        auto arguments = c.arguments;
        arguments.push_back("a.led");
        EXPECT_EQ(ParsedArguments::parsed(arguments).settings.layout, c.expected) << testing::PrintToString(c.arguments);
    }
}

TEST(FormatOptions, ValuesPerLineAndNameOfTheSettings)
{
    struct SettingsCase {
        std::vector<std::string> arguments;
        int perLine;
        std::string name;
    };
    // The name comes from the input file: "art/logo.v2.led" loses its folder and last extension,
    // and the remaining dot becomes an underscore, giving "logo_v2". A leading digit gets an
    // underscore in front, so "1st" becomes "_1st", and standard input is called "pattern".
    // Without --per-line, c puts 16 values on a line and asm puts 1; a given count or name takes
    // precedence.
    const SettingsCase cases[] = {
        {{"--syntax", "c", "art/logo.v2.led"}, 16, "logo_v2"},
        {{"--syntax", "python", "--per-line", "3", "-"}, 3, "pattern"},
        {{"--syntax", "asm", "1st.led"}, 1, "_1st"},
        {{"--syntax", "c", "--from-data", "old/sign.inc"}, 16, "sign"},
        {{"--syntax", "c", "--name", "Sign", "x.led"}, 16, "Sign"},
        {{"--hex", "x.led"}, 1, "x"},
    };
    for (const SettingsCase& c : cases) {
        const Export::Settings settings = ParsedArguments::parsed(c.arguments).settings;
        EXPECT_EQ(settings.valuesPerLine, c.perLine) << testing::PrintToString(c.arguments);
        EXPECT_EQ(settings.name, c.name) << testing::PrintToString(c.arguments);
    }
    EXPECT_EQ(ParsedArguments::parsed({"--hex", "x.led"}).settings.notation, Export::Notation::Hex);
}

TEST(FormatOptions, BadValuesAreUsageErrors)
{
    // Words are case-sensitive, so "C" and "MSB" fail. A module width must be a multiple of 8,
    // which rules out 12, and 2056 = 257 * 8 is refused for its size. A name has to be an
    // identifier as it stands: unlike a name derived from a file, "2x" and "a-b" are not adapted.
    // A data source together with "a.led" makes two inputs.
    const std::vector<std::vector<std::string>> cases = {
        {"--syntax", "cobol", "a.led"},     {"--syntax", "C", "a.led"},        {"a.led", "--syntax"},
        {"--scan", "diagonal", "a.led"},    {"--bit-order", "MSB", "a.led"},   {"--halves", "", "a.led"},
        {"--chain", "middle", "a.led"},     {"--module-width", "12", "a.led"}, {"--module-width", "0", "a.led"},
        {"--module-width", "2056", "a.led"}, {"--module-width", "8x", "a.led"}, {"--module-width=", "a.led"},
        {"--preset", "max7221", "a.led"},   {"--preset=", "a.led"},            {"--name", "2x", "a.led"},
        {"--name", "a-b", "a.led"},         {"--name", "", "a.led"},           {"--invert=1", "a.led"},
        {"--progmem", "a.led"},             {"--syntax", "python", "--progmem", "a.led"},
        {"--syntax", "bin", "--art", "a.led"}, {"--syntax", "led", "--art", "a.led"},
        {"--from-data", "", "a.led"},       {"--from-data", "d.asm", "a.led"}, {"--from-data"},
        {"--art=yes", "a.led"},
    };
    ParsedArguments::expectUsageErrors(cases);
}

TEST(FormatOptions, AnUnknownSyntaxIsToldTheWholeList)
{
    const ParsedCommand command = ParseExportArguments({"--syntax", "java", "a.led"});
    // get_if gives null when the variant holds something else, so the assertion has to come before
    // the message is read.
    const auto* error = std::get_if<UsageError>(&command);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "--syntax must be one of asm|c|python|bin|led|png: java");
    // Ties the usage text to the same list, so a syntax added to one of the two places alone fails
    // here.
    EXPECT_NE(ExportUsage().find("--syntax asm|c|python|bin|led|png\n"), std::string::npos);
}

TEST(FormatOptions, EveryValuedOptionTakesItsValueInEitherSpelling)
{
    struct SpellingCase {
        std::string option;
        std::string value;
        std::vector<std::string> others;
    };
    // The third column supplies what an option needs to have an effect: --per-line needs --hex,
    // --halves needs a column scan, --chain needs a module width. Without these the list would be
    // refused as an option without effect, before the spellings could be compared.
    const SpellingCase cases[] = {
        {"--per-line", "8", {"--hex", "a.led"}},     {"--directive", "DEFB", {"a.led"}},
        {"-o", "out.inc", {"a.led"}},                {"--output", "out.inc", {"a.led"}},
        {"--syntax", "python", {"a.led"}},           {"--scan", "columns", {"a.led"}},
        {"--bit-order", "lsb", {"a.led"}},           {"--halves", "interleaved", {"--scan", "columns", "a.led"}},
        {"--chain", "last", {"--module-width", "8", "a.led"}}, {"--module-width", "16", {"a.led"}},
        {"--preset", "p10", {"a.led"}},              {"--name", "logo", {"--syntax", "c", "a.led"}},
        {"--from-data", "old.inc", {}},              {"--image", "logo.png", {}},
        {"--threshold", "99", {"--image", "a.png"}}, {"--lit", "dark", {"--image", "a.png"}},
        {"--scale", "4", {"--syntax", "png", "a.led"}}, {"--text", "AB", {}},
        {"--font", "my.hex", {"--text", "A"}},       {"--spacing", "3", {"--text", "A"}},
    };
    for (const SpellingCase& c : cases) {
        auto apart = c.others;
        apart.insert(apart.begin(), {c.option, c.value});
        auto joined = c.others;
        // Long options are joined with `=`. For -o both lists come out the same, so that case
        // rests on the wasGiven check below.
        if (c.option.starts_with("--"))
            joined.insert(joined.begin(), c.option + "=" + c.value);
        else
            joined.insert(joined.begin(), {c.option, c.value});
        const ExportOptions expected = ParsedArguments::parsed(apart);
        // Equality alone would also hold if both spellings dropped the option, so this makes sure
        // that it was recorded.
        EXPECT_TRUE(expected.wasGiven(c.option)) << c.option;
        EXPECT_EQ(ParsedArguments::parsed(joined), expected) << c.option;
    }
}

// An option that can't change the output is refused instead of being silently ignored, and the
// message names both the option and the setting that makes it idle.
TEST(FormatOptions, AnOptionWithoutEffectIsRefusedNamingBoth)
{
    struct IdleCase {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The check looks at the settings after the preset has been applied: max7219 scans rows, so
    // --halves is idle although no --scan was typed, and ssd1306 sets no module width, so --chain
    // is idle. Being given is what counts, not the value: --halves split is refused even though it
    // matches the preset. Without --syntax the message speaks of asm, the default.
    const IdleCase cases[] = {
        {{"--directive", "DB", "--syntax", "c"}, "--directive has no effect with --syntax c"},
        {{"--syntax", "python", "--directive=DB"}, "--directive has no effect with --syntax python"},
        {{"--directive", "DB", "--syntax", "bin"}, "--directive has no effect with --syntax bin"},
        {{"--directive", "DB", "--syntax", "png"}, "--directive has no effect with --syntax png"},
        {{"--directive", "DB", "--syntax", "led"}, "--directive has no effect with --syntax led"},
        {{"--name", "logo"}, "--name has no effect with --syntax asm"},
        {{"--name", "logo", "--syntax", "bin"}, "--name has no effect with --syntax bin"},
        {{"--name", "logo", "--syntax", "led"}, "--name has no effect with --syntax led"},
        {{"--name", "logo", "--syntax", "png"}, "--name has no effect with --syntax png"},
        {{"--per-line", "4", "--syntax", "bin"}, "--per-line has no effect with --syntax bin"},
        {{"--per-line", "4"}, "--per-line has no effect with binary lines: give --hex"},
        {{"--hex", "--syntax", "bin"}, "--hex has no effect with --syntax bin"},
        {{"--hex", "--syntax", "png"}, "--hex has no effect with --syntax png"},
        {{"--hex", "--syntax", "led"}, "--hex has no effect with --syntax led"},
        {{"--halves", "interleaved"}, "--halves has no effect with --scan rows"},
        {{"--halves", "split", "--preset", "max7219"}, "--halves has no effect with --scan rows"},
        {{"--chain", "last"}, "--chain has no effect with one module: give --module-width"},
        {{"--preset", "ssd1306", "--chain", "last"}, "--chain has no effect with one module: give --module-width"},
        {{"--scan", "columns", "--syntax", "led"}, "--scan has no effect with --syntax led"},
        {{"--preset", "p10", "--syntax", "png"}, "--preset has no effect with --syntax png"},
        {{"--invert", "--syntax", "png"}, "--invert has no effect with --syntax png"},
        {{"--bit-order", "lsb", "--syntax", "led"}, "--bit-order has no effect with --syntax led"},
        {{"--module-width", "8", "--syntax", "led"}, "--module-width has no effect with --syntax led"},
    };
    for (const IdleCase& c : cases) {
        auto arguments = c.arguments;
        arguments.push_back("a.led");
        const ParsedCommand command = ParseExportArguments(arguments);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << testing::PrintToString(arguments);
        EXPECT_EQ(error->message, c.message) << testing::PrintToString(arguments);
    }
}

// These combinations are refused for a pattern file in the table above. With --from-data they also
// steer the reader, because the directive and the layout describe the data being read, so they are
// accepted whatever the output syntax.
TEST(FormatOptions, TheDataReaderGivesTheLayoutAndTheDirectiveAnEffect)
{
    const ExportOptions c = ParsedArguments::parsed({"--from-data", "old.inc", "--directive", "DEFB", "--syntax", "c"});
    EXPECT_EQ(c.settings.directive, "DEFB");
    const ExportOptions led =
        ParsedArguments::parsed({"--from-data", "old.inc", "--syntax", "led", "--preset", "ht1632c", "--invert"});
    // The layout is that of ht1632c with invert switched on by the separate option.
    EXPECT_EQ(led.settings.layout, (Layout{Scan::Columns, BitOrder::Msb, Halves::Interleaved, true, 0, Chain::First}));
    const ExportOptions png = ParsedArguments::parsed({"--syntax=png", "--scan", "columns", "--from-data", "-"});
    EXPECT_EQ(png.settings.layout.scan, Scan::Columns);
}
