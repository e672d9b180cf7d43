/*
 * Looks up installed fonts through fontconfig and copies what it finds into plain Face values.
 * resolve() asks for the best match to a name and accepts it only if the font really bears that
 * name; otherwise it raises an error with near names from installedFamilies(). outlineFaces()
 * lists the scalable fonts instead. The fontconfig objects belong to smart pointers, so they are
 * freed on the raising paths too.
 */
#include "text/FontLookup.h"

#include "text/FamilyNames.h"
#include "text/FontError.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
// Destroying a set also destroys the patterns in it, so strings must be copied out before the set
// goes.
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;
using ObjectSet = std::unique_ptr<FcObjectSet, ObjectSetFree>;

// The pointer is good only while text lives and is unchanged; a temporary lasts to the end of the
// full expression.
const FcChar8* bytes(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Every value of a string property, in the font's order.
std::vector<std::string> strings(FcPattern* pattern, const char* object)
{
    std::vector<std::string> values;
    FcChar8* value = nullptr;
    // The strings belong to the pattern, so each is copied. The loop ends at the first index
    // without a string value.
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
        values.emplace_back(reinterpret_cast<const char*>(value));
    return values;
}

// A property the pattern lacks leaves the field as Face initialises it. The family is the first of
// the font's names; resolve() replaces it with the one that matched.
FontLookup::Face faceOf(FcPattern* pattern)
{
    FontLookup::Face face;
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &value) == FcResultMatch)
        face.path = reinterpret_cast<const char*>(value);
    int index = 0;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch)
        face.index = index;
    if (const auto families = strings(pattern, FC_FAMILY); !families.empty())
        face.family = families.front();
    if (FcPatternGetString(pattern, FC_STYLE, 0, &value) == FcResultMatch)
        face.style = reinterpret_cast<const char*>(value);
    return face;
}

std::string withoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// fontconfig's own comparison of family names (FcStrCmpIgnoreBlanksAndCase,
// which it does not export): blanks left out, case folded its way.
bool sameFamily(const std::string& a, const std::string& b)
{
    // "Noto Sans" and "notosans" are equal here. The shortened copies are temporaries that last
    // until the comparison is done.
    return FcStrCmpIgnoreCase(bytes(withoutBlanks(a)), bytes(withoutBlanks(b))) == 0;
}

// Every family name of every installed font, each once, sorted.
std::vector<std::string> installedFamilies()
{
    // An empty pattern sets no condition, so it matches every font fontconfig lists.
    Pattern all(FcPatternCreate());
    // The list of properties is variadic and ends at a null pointer; the cast makes sure a pointer
    // is passed, not an integer.
    ObjectSet objects(FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)));
    FontSet fonts(FcFontList(nullptr, all.get(), objects.get()));
    std::vector<std::string> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        for (std::string& family : strings(fonts->fonts[i], FC_FAMILY))
            families.push_back(std::move(family));
    std::sort(families.begin(), families.end());
    // unique() removes only neighbours, so the sort must come first.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

} // namespace

namespace FontLookup {

Face resolve(const std::string& name)
{
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, bytes(name));
    // fontconfig wants both substitutions done before FcFontMatch(): first the configuration's
    // rules, then defaults for what is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // The match is the nearest font, not necessarily one of that name: an alias such as
    // "sans-serif" usually yields a font with another name, which the loop below then refuses.
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    if (match) {
        // A font may have several family names, for instance one per language, and any of them may
        // be the one asked for.
        for (const std::string& family : strings(match.get(), FC_FAMILY))
            if (sameFamily(name, family)) {
                Face face = faceOf(match.get());
                face.family = family;
                return face;
            }
    }
    // The installed families are listed only on this failing path, since that walks every font.
    throw EFontError::unknownFamily(name, FamilyNames::close(name, installedFamilies()));
}

std::vector<Face> outlineFaces()
{
    Pattern scalable(FcPatternBuild(nullptr, FC_OUTLINE, FcTypeBool, FcTrue, static_cast<char*>(nullptr)));
    ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_COLOR, static_cast<char*>(nullptr)));
    FontSet fonts(FcFontList(nullptr, scalable.get(), objects.get()));
    std::vector<Face> faces;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // FcPatternGetBool() leaves the variable alone when the property is absent, so a font that
        // says nothing about colour counts as having none.
        FcBool colour = FcFalse;
        FcPatternGetBool(fonts->fonts[i], FC_COLOR, 0, &colour);
        Face face = faceOf(fonts->fonts[i]);
        // Being scalable is not enough: an outline font in a file with another extension, such as
        // .pfb, is left out.
        if (!colour && FamilyNames::namesOutlineFile(face.path))
            faces.push_back(std::move(face));
    }
    // Styles are compared only within one family, so a family's faces stand together in the list.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
        return a.family != b.family ? a.family < b.family : a.style < b.style;
    });
    return faces;
}

} // namespace FontLookup
