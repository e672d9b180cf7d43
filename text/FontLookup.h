#pragma once

#include <string>
#include <vector>

// The installed outline fonts, through fontconfig: a family name to its
// file, and the list the text dialog offers. Debian's fontconfig hides
// bitmap fonts from both (70-no-bitmaps.conf).
namespace FontLookup {

struct Face {
    std::string path;
    long index = 0; // the face within its file (a .ttc holds several)
    std::string family;
    std::string style;
};

// The font fontconfig matches to the family name. fontconfig always
// matches some font; unless the name is one of that font's family names,
// compared as fontconfig compares them (ignoring blanks and case),
// raises EFontError (unknown family) listing the installed families that
// come close.
Face resolve(const std::string& name);

// Every installed TrueType or OpenType face (.ttf, .otf, .ttc) that is no
// colour font, by family (its first name) and style.
std::vector<Face> outlineFaces();

} // namespace FontLookup
