// tavix-export's picture options as parsed, without running it.
#include "cli/ExportOptions.h"
#include "cli/FormatOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ExportOptions parsed(const std::vector<std::string>& arguments)
{
    const ParsedCommand command = ParseExportArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&command))
        ADD_FAILURE() << error->message << " for " << testing::PrintToString(arguments);
    const auto* options = std::get_if<ExportOptions>(&command);
    return options ? *options : ExportOptions{};
}

TEST(PictureOptions, PictureInWithItsThresholdAndMode)
{
    const ExportOptions defaults = parsed({"--image", "logo.png"});
    EXPECT_EQ(defaults.imagePath, "logo.png");
    EXPECT_EQ(defaults.threshold, 128);
    EXPECT_FALSE(defaults.litDark);
    EXPECT_FALSE(defaults.png);

    const ExportOptions set = parsed({"--image=-", "--threshold", "0", "--lit", "dark", "--syntax", "c"});
    EXPECT_EQ(set.imagePath, "-");
    EXPECT_EQ(set.threshold, 0);
    EXPECT_TRUE(set.litDark);
    EXPECT_EQ(set.settings.syntax, Export::Syntax::C);
    EXPECT_EQ(parsed({"--image", "a.png", "--threshold=255", "--lit=bright"}).threshold, 255);
    // The picture's name names the array.
    EXPECT_EQ(parsed({"--image", "dir/logo.png", "--syntax", "c"}).settings.name, "logo");
}

TEST(PictureOptions, PngOutAndItsScale)
{
    const ExportOptions plain = parsed({"--syntax", "png", "a.led"});
    EXPECT_TRUE(plain.png);
    EXPECT_EQ(plain.scale, 0);
    EXPECT_EQ(parsed({"--syntax=png", "--scale", "2", "a.led"}).scale, 2);
    EXPECT_EQ(parsed({"--scale=64", "--syntax", "png", "--image", "a.gif"}).scale, 64);
    // A later --syntax wins, both ways.
    EXPECT_FALSE(parsed({"--syntax", "png", "--syntax", "python", "a.led"}).png);
    EXPECT_EQ(parsed({"--syntax", "png", "--syntax", "python", "a.led"}).settings.syntax, Export::Syntax::Python);
    EXPECT_TRUE(parsed({"--syntax", "bin", "--syntax", "png", "a.led"}).png);
}

TEST(PictureOptions, BadValuesAndCombinationsAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--image"},
        {"--image", ""},
        {"--image", "a.png", "b.led"},
        {"b.led", "--image", "a.png"},
        {"--image", "a.png", "--from-data", "d.asm"},
        {"--threshold", "128", "a.led"},
        {"--lit", "dark", "a.led"},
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
    for (const auto& arguments : cases) {
        const ParsedCommand command = ParseExportArguments(arguments);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr) << testing::PrintToString(arguments);
        EXPECT_FALSE(error->message.empty());
    }
}

TEST(PictureOptions, UsageNamesThem)
{
    const std::string usage = ExportUsage();
    for (const char* option : {"--image", "--threshold", "--lit bright|dark", "--syntax png", "--scale"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
