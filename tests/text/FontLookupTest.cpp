/*
 * Checks the lookup that turns a family name into a font file and a face index, and the listing of
 * outline faces. These tests ask the system's real font configuration, so they need the IPA Gothic
 * and Misaki fonts installed at the paths given here. A name that matches nothing must raise an
 * error carrying suggestions where close families exist.
 */
#include "text/FontError.h"
#include "text/FontLookup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Debian's fontconfig lists fonts-ipafont-gothic's ipag.ttf and the
// fonts-japanese-gothic.ttf link to it, both IPAGothic.
bool isIpaGothicFile(const std::string& path)
{
    return path == "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf" ||
           path == "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf";
}

TEST(FontLookup, AFamilyNameIsMatchedIgnoringBlanksAndCase)
{
    // The last name is the family's Japanese one, which must lead to the same file as its Latin
    // name.
    for (const char* name : {"IPAGothic", "IPA Gothic", "ipagothic", "I P A G O T H I C", "IPAゴシック"}) {
        const FontLookup::Face face = FontLookup::resolve(name);
        EXPECT_TRUE(isIpaGothicFile(face.path)) << name << ": " << face.path;
        EXPECT_EQ(face.index, 0);
    }
    EXPECT_EQ(FontLookup::resolve("misakigothic").path, "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf");
}

TEST(FontLookup, ANameNoFontHasIsRefusedWithTheNearestFamilies)
{
    const struct {
        const char* name;
        const char* close;
    } cases[] = {
        {"IPA Gothik", "IPAGothic"},
        {"Misaki", "MisakiGothic"},
        // A bitmap font is hidden from the lookup: given by its path.
        {"Shinonome Gothic", nullptr},
        {"No Such Font Anywhere", nullptr},
    };
    for (const auto& c : cases) {
        try {
            FontLookup::resolve(c.name);
            ADD_FAILURE() << c.name << " was found";
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), EFontError::Kind::UnknownFamily);
            const std::string& message = error.message();
            // Searching from position 0 and expecting 0 makes this a test of how the message
            // starts: with the name as the caller typed it, not folded.
            EXPECT_EQ(message.rfind("\"" + std::string(c.name) + "\" という名前のフォントはありません", 0), 0u) << message;
            // With a null close, nothing is claimed about suggestions, since they depend on what
            // else is installed.
            if (c.close) {
                EXPECT_NE(message.find(std::string("(近い名前: ")), std::string::npos) << message;
                EXPECT_NE(message.find(c.close), std::string::npos) << message;
            }
        }
    }
}

TEST(FontLookup, TheListHoldsTheInstalledTrueTypeFaces)
{
    const auto faces = FontLookup::outlineFaces();
    const auto ipa = std::find_if(faces.begin(), faces.end(), [](const FontLookup::Face& face) {
        return face.family == "IPAGothic" && isIpaGothicFile(face.path);
    });
    ASSERT_NE(ipa, faces.end());
    EXPECT_EQ(ipa->index, 0);
    for (const auto& face : faces)
        EXPECT_TRUE(face.path.ends_with(".ttf") || face.path.ends_with(".otf") || face.path.ends_with(".ttc"))
            << face.path;
    // Neighbours with equal family names pass this comparison, so several faces of one family may
    // follow each other.
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
        return a.family < b.family;
    }));
}

} // namespace
