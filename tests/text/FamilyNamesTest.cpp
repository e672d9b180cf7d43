/*
 * Checks the rules that tell font family names from file names and that compare family names
 * loosely. The functions work on the strings and flags handed to them, so no font has to be
 * installed. Folding removes blanks and ASCII case, and the close-name cases show the same
 * tolerance when they rank an installed list.
 */
#include "text/FamilyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyNames, AWordNamesAFileByItsFormOrItsExistence)
{
    // Whether the file exists is passed in as a flag, so IPAGothic can appear twice: a family name
    // without a file, a file name with one. A slash or a known ending decides alone; .pcf.bz2 is
    // not such an ending.
    const struct {
        const char* word;
        bool exists;
        bool file;
    } cases[] = {
        {"IPAGothic", false, false},
        {"IPA Gothic", false, false},
        {"DejaVu Sans Mono", false, false},
        {"my.hex", false, true},
        {"FONT.TTF", false, true},
        {"shnmk16.pcf.gz", false, true},
        {"x.bdf", false, true},
        {"a.otf", false, true},
        {"b.ttc", false, true},
        {"./IPAGothic", false, true},
        {"/usr/share/fonts/anything", false, true},
        {"IPAGothic", true, true},
        {"Noto Sans.pcf.bz2", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyNames::namesFile(c.word, c.exists), c.file) << c.word;
}

TEST(FamilyNames, OnlyTrueTypeAndOpenTypeFilesAreOutlineFiles)
{
    EXPECT_TRUE(FamilyNames::namesOutlineFile("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    EXPECT_TRUE(FamilyNames::namesOutlineFile("A.OTF"));
    EXPECT_TRUE(FamilyNames::namesOutlineFile("msgothic.TtC"));
    EXPECT_FALSE(FamilyNames::namesOutlineFile("shnmk16.pcf.gz"));
    EXPECT_FALSE(FamilyNames::namesOutlineFile("font.pfb"));
    // The ending counts only with its dot.
    EXPECT_FALSE(FamilyNames::namesOutlineFile("ttf"));
}

TEST(FamilyNames, FoldingDropsBlanksAndAsciiCaseOnly)
{
    EXPECT_EQ(FamilyNames::folded("IPA Gothic"), "ipagothic");
    EXPECT_EQ(FamilyNames::folded(" DejaVu  Sans "), "dejavusans");
    EXPECT_EQ(FamilyNames::folded("IPAゴシック"), "ipaゴシック");
    EXPECT_EQ(FamilyNames::folded("Noto-Sans_CJK"), "noto-sans_cjk");
}

TEST(FamilyNames, CloseFamiliesComeNearestFirst)
{
    const std::vector<std::string> installed = {"DejaVu Sans", "DejaVu Sans Mono", "IPAGothic", "IPAPGothic",
                                                "IPAゴシック", "MisakiGothic", "Unifont"};
    const struct {
        const char* name;
        std::vector<std::string> close;
    } cases[] = {
        // Held by or holding the name first, then by edits.
        {"IPA Gothik", {"IPAGothic", "IPAPGothic"}},
        {"gothic", {"IPAGothic", "IPAPGothic", "MisakiGothic"}},
        {"DejaVu", {"DejaVu Sans", "DejaVu Sans Mono"}},
        {"Unifnt", {"Unifont"}},
        {"Helvetica", {}},
        {"", {}},
    };
    // Folded, "gothic" lies inside three names and is 3, 4 and 6 edits away from them, which gives
    // their order.
    for (const auto& c : cases)
        EXPECT_EQ(FamilyNames::close(c.name, installed), c.close) << c.name;
    // The third argument caps the list, so MisakiGothic, the farthest of the three, drops off.
    EXPECT_EQ(FamilyNames::close("gothic", installed, 2), (std::vector<std::string>{"IPAGothic", "IPAPGothic"}));
    // A family installed twice is offered once, and an empty family name is never offered.
    EXPECT_EQ(FamilyNames::close("Unifont", {"Unifont", "Unifont", ""}), std::vector<std::string>{"Unifont"});
}

} // namespace
