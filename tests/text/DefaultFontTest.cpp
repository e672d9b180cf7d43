/*
 * Checks how the default font file is chosen: the fixed Unifont paths, the search that takes the
 * first listed place holding a file, and the error that names each place tried when there is none.
 */
#include "support/TempDir.h"
#include "text/DefaultFont.h"
#include "text/FontError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(DefaultFont, TheJapaneseUnifontComesFirst)
{
    EXPECT_STREQ(DefaultFont::JapanesePath, "/usr/share/unifont/unifont_jp.hex");
    EXPECT_STREQ(DefaultFont::PlainPath, "/usr/share/unifont/unifont.hex");
}

TEST(DefaultFont, TakesTheFirstPlaceThatHoldsAFile)
{
    TempDir dir;
    const std::string first = dir.file("first.hex");
    const std::string second = dir.file("second.hex");
    const std::string folder = dir.file("folder.hex");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    FileBytes::write(second, "");
    // At this point first does not exist and folder is a directory, so both are passed over. An
    // empty file is enough for second to be taken, as the search does not look at the contents.
    EXPECT_EQ(DefaultFont::find({first, folder, second}), second);
    FileBytes::write(first, "");
    EXPECT_EQ(DefaultFont::find({first, folder, second}), first);
}

TEST(DefaultFont, NoFontNamesThePlacesAndThePackage)
{
    TempDir dir;
    const std::vector<std::string> places{dir.file("a.hex"), dir.file("b.hex")};
    try {
        DefaultFont::find(places);
        ADD_FAILURE() << "a font was found";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.kind(), EFontError::Kind::MissingDefaultFont);
        for (const auto& place : places)
            EXPECT_NE(error.message().find(place), std::string::npos) << error.message();
        EXPECT_NE(error.message().find("apt install unifont"), std::string::npos) << error.message();
    }
}

} // namespace
