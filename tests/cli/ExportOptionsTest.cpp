/*
 * Checks how argument lists for the exporter become options, help, version or usage errors,
 * without starting a process. Accepted lists go through ParsedArguments::parsed, whose
 * ExportOptions is compared field by field. The help and version cases look at the variant from
 * ParseExportArguments directly, and the refused lists are handed over as one table.
 */
#include "ParsedArguments.h"
#include "cli/ExportOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ExportArguments, DefaultsAreBinaryDotDbAndStandardOutput)
{
    const ExportOptions options = ParsedArguments::parsed({"a.led"});
    EXPECT_EQ(options.settings.notation, Export::Notation::Binary);
    EXPECT_EQ(options.settings.valuesPerLine, 1);
    EXPECT_EQ(options.settings.directive, ".DB");
    EXPECT_EQ(options.outputPath, "");
    EXPECT_EQ(options.input, "a.led");
}

TEST(ExportArguments, EveryOptionInBothSpellings)
{
    // The second list also moves the lone dash to the front, so options must be accepted after the
    // input as well as before it.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--hex", "--per-line", "16", "--directive", " db ", "-o", "out.inc", "-"},
             {"-", "--hex", "--per-line=16", "--directive= db ", "--output=out.inc"},
         }) {
        const ExportOptions options = ParsedArguments::parsed(arguments);
        EXPECT_EQ(options.settings.notation, Export::Notation::Hex);
        EXPECT_EQ(options.settings.valuesPerLine, 16);
        EXPECT_EQ(options.settings.directive, " db ");
        EXPECT_EQ(options.outputPath, "out.inc");
        EXPECT_EQ(options.input, "-");
    }
}

TEST(ExportArguments, EmptyDirectiveAndDashNamesAfterDoubleDash)
{
    // Bytes above 0x7F are allowed in a directive, unlike the control characters refused in the
    // last test.
    EXPECT_EQ(ParsedArguments::parsed({"--directive", "\xE3\x83\x87 ~", "a.led"}).settings.directive, "\xE3\x83\x87 ~");
    EXPECT_EQ(ParsedArguments::parsed({"--directive", "", "a.led"}).settings.directive, "");
    // After `--` a leading dash no longer marks an option, so the word is taken as the input.
    EXPECT_EQ(ParsedArguments::parsed({"--", "-odd.led"}).input, "-odd.led");
}

TEST(ExportArguments, HelpAndVersion)
{
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseExportArguments({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseExportArguments({"a.led", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseExportArguments({"-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(ParseExportArguments({"a.led", "-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(ParseExportArguments({"--version"})));
}

TEST(ExportArguments, MistakesAreUsageErrors)
{
    // The values 0 and 17 lie just outside 1 to 16. The directive with a NUL needs its explicit
    // length 4, since a plain literal would end at the NUL and arrive as ".D".
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--hex"},
        {"a.led", "b.led"},
        {"--per-line", "0", "a.led"},
        {"--per-line", "17", "a.led"},
        {"--per-line", "x", "a.led"},
        {"--per-line", "3x", "a.led"},
        {"--per-line=", "a.led"},
        {"a.led", "--per-line"},
        {"a.led", "--directive"},
        {"a.led", "-o"},
        {"-o", "", "a.led"},
        {"--bogus", "a.led"},
        {"--hex=1", "a.led"},
        {"--directive", ".DB\r\n", "a.led"},
        {"--directive=.D\nB", "a.led"},
        {"--directive", "\t.DB", "a.led"},
        {"--directive", ".DB\x1b[31m", "a.led"},
        {"--directive", ".DB\x7f", "a.led"},
        {"--directive", std::string(".D\0B", 4), "a.led"},
        {"-h=1", "a.led"},
    };
    ParsedArguments::expectUsageErrors(cases);
}
