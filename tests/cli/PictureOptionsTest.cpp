// tavix-export's picture options as parsed, without running it.
#include "ParsedArguments.h"
#include "cli/ExportOptions.h"
#include "cli/FormatOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how picture arguments become ExportOptions or a usage error, all inside the test process.
// Accepted lists go through ParsedArguments::parsed and are then compared field by field. Refused
// lists go through expectUsageErrors when any message will do, or straight to ParseExportArguments
// when the exact wording matters. Nothing here creates the pictures and pattern files named, since
// parsing alone must settle each case.
TEST(PictureOptions, PictureInWithItsThresholdAndMode)
{
    // With only --image given, the other fields show the defaults. The last check keeps input and
    // output apart: a picture coming in does not select PNG going out.
    const ExportOptions defaults = ParsedArguments::parsed({"--image", "logo.png"});
    EXPECT_EQ(defaults.source, ExportOptions::Source::Image);
    EXPECT_EQ(defaults.input, "logo.png");
    EXPECT_EQ(defaults.conversion.threshold, 128);
    EXPECT_EQ(defaults.conversion.lit, DotConversion::Lit::Bright);
    EXPECT_NE(defaults.settings.syntax, Export::Syntax::Png);

    // A lone "-" is taken as the value of --image, not as another option. Thresholds 0 here and
    // 255 below are the two ends of the accepted range; 256 and -1 are refused further down.
    const ExportOptions set = ParsedArguments::parsed({"--image=-", "--threshold", "0", "--lit", "dark", "--syntax", "c"});
    EXPECT_EQ(set.input, "-");
    EXPECT_EQ(set.conversion.threshold, 0);
    EXPECT_EQ(set.conversion.lit, DotConversion::Lit::Dark);
    EXPECT_EQ(set.settings.syntax, Export::Syntax::C);
    EXPECT_EQ(ParsedArguments::parsed({"--image", "a.png", "--threshold=255", "--lit=bright"}).conversion.threshold, 255);
    // The picture's name names the array.
    EXPECT_EQ(ParsedArguments::parsed({"--image", "dir/logo.png", "--syntax", "c"}).settings.name, "logo");
}

TEST(PictureOptions, ImageLeftNamesTheFirstColumnTaken)
{
    const ExportOptions plain = ParsedArguments::parsed({"--image", "a.png"});
    // Column 0 is a valid choice, so the number alone can't tell an omitted option from an
    // explicit 0; imageLeftGiven carries that difference.
    EXPECT_FALSE(plain.imageLeftGiven);
    const ExportOptions zero = ParsedArguments::parsed({"--image", "a.png", "--image-left", "0"});
    EXPECT_TRUE(zero.imageLeftGiven);
    EXPECT_EQ(zero.imageLeft, 0);
    // 65535 is the largest column accepted, and 65536 is among the refused values below. The
    // option may also stand before the --image it belongs to.
    EXPECT_EQ(ParsedArguments::parsed({"--image-left=65535", "--image", "a.png"}).imageLeft, 65535);
}

TEST(PictureOptions, PngOutAndItsScale)
{
    const ExportOptions plain = ParsedArguments::parsed({"--syntax", "png", "a.led"});
    EXPECT_EQ(plain.settings.syntax, Export::Syntax::Png);
    // 0 stands for no --scale given. It can't be mistaken for a chosen scale, because the accepted
    // values run from 2 to 64 and both 1 and 65 are refused.
    EXPECT_EQ(plain.scale, 0);
    EXPECT_EQ(ParsedArguments::parsed({"--syntax=png", "--scale", "2", "a.led"}).scale, 2);
    EXPECT_EQ(ParsedArguments::parsed({"--scale=64", "--syntax", "png", "--image", "a.gif"}).scale, 64);
    // A later --syntax wins, both ways.
    EXPECT_EQ(ParsedArguments::parsed({"--syntax", "png", "--syntax", "python", "a.led"}).settings.syntax, Export::Syntax::Python);
    EXPECT_EQ(ParsedArguments::parsed({"--syntax", "bin", "--syntax", "png", "a.led"}).settings.syntax, Export::Syntax::Png);
}

TEST(PictureOptions, BadValuesAndCombinationsAreUsageErrors)
{
    // The lists cover missing, empty or doubled sources, picture options used with a pattern file,
    // values just outside their range or not fully numeric ("12a"), and options that don't go with
    // the chosen syntax. --scale is refused without PNG, and the text layout options are refused
    // with it.
    const std::vector<std::vector<std::string>> cases = {
        {"--image"},
        {"--image", ""},
        {"--image", "a.png", "b.led"},
        {"b.led", "--image", "a.png"},
        {"--image", "a.png", "--from-data", "d.asm"},
        {"--threshold", "128", "a.led"},
        {"--lit", "dark", "a.led"},
        {"--image-left", "5", "a.led"},
        {"--image", "a.png", "--image-left", "-1"},
        {"--image", "a.png", "--image-left", "65536"},
        {"--image", "a.png", "--image-left", "x"},
        {"--image", "a.png", "--image-left"},
        {"--image", "a.png", "--threshold", "256"},
        {"--image", "a.png", "--threshold", "-1"},
        {"--image", "a.png", "--threshold", "12a"},
        {"--image", "a.png", "--threshold"},
        {"--image", "a.png", "--lit", "light"},
        {"--image", "a.png", "--lit"},
        {"--scale", "4", "a.led"},
        {"--syntax", "png", "--scale", "1", "a.led"},
        {"--syntax", "png", "--scale", "65", "a.led"},
        {"--syntax", "png", "--scale", "", "a.led"},
        {"--syntax", "png", "--hex", "a.led"},
        {"--syntax", "png", "--art", "a.led"},
        {"--syntax", "png", "--scan", "columns", "a.led"},
        {"--syntax", "PNG", "a.led"},
        {"--syntax"},
    };
    // The helper returns at the first list that parses, so after one failure the lists behind it
    // are not checked in that run.
    ParsedArguments::expectUsageErrors(cases);
}

TEST(PictureOptions, OnePatternSourceAtATime)
{
    struct RefusalCase {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Two different sources give the same message in either order, as the --from-data and --image
    // pair shows. A repeated source is reported with its second value: for "A" then "BC" the
    // message names BC.
    const RefusalCase cases[] = {
        {{"a.led", "b.led"}, "more than one input file: b.led"},
        {{"a.led", "--from-data", "d.asm"}, "a pattern file and --from-data given together"},
        {{"--image", "a.png", "b.led"}, "a pattern file and --image given together"},
        {{"--from-data", "d.asm", "--image", "a.png"}, "--from-data and --image given together"},
        {{"--image", "a.png", "--from-data", "d.asm"}, "--from-data and --image given together"},
        {{"--text", "A", "p.led"}, "a pattern file and --text given together"},
        {{"--text", "A", "--from-data", "d.asm"}, "--from-data and --text given together"},
        {{"--text", "A", "--image", "a.png"}, "--image and --text given together"},
        {{"--image", "a.png", "--text", "A"}, "--image and --text given together"},
        {{"--text", "A", "--syntax", "png", "--hex"}, "--hex has no effect with --syntax png"},
        {{"--text", "A", "--syntax", "png", "--scan", "columns"}, "--scan has no effect with --syntax png"},
        {{"--syntax", "png", "--per-line", "2", "--from-data", "d.asm"}, "--per-line has no effect with --syntax png"},
        {{"--image", "a.png", "--image", "b.png"}, "--image given twice: b.png"},
        {{"--text", "A", "--text", "BC", "--syntax", "png"}, "--text given twice: BC"},
        {{"--from-data", "d.asm", "--from-data=e.asm"}, "--from-data given twice: e.asm"},
    };
    for (const RefusalCase& c : cases) {
        // The pointer from std::get_if points into this variant, so the variant is kept in a named
        // variable for as long as the message is read.
        const ParsedCommand command = ParseExportArguments(c.arguments);
        const auto* error = std::get_if<UsageError>(&command);
        // This has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(error, nullptr) << testing::PrintToString(c.arguments);
        EXPECT_EQ(error->message, c.message) << testing::PrintToString(c.arguments);
    }
}

TEST(PictureOptions, UsageNamesThem)
{
    const std::string usage = ExportUsage();
    // Some entries include their value part, so the usage text must also show the choices for
    // --lit and the placeholder of --image-left.
    for (const char* option : {"--image", "--threshold", "--lit bright|dark", "--image-left X", "--syntax png", "--scale"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
