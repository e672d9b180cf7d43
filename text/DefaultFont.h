#pragma once

#include <string>
#include <vector>

// The font used when none is chosen: GNU Unifont from the Debian package
// unifont, its Japanese variant first, so that kana and kanji take their
// Japanese forms.
namespace DefaultFont {

inline constexpr const char* JapanesePath = "/usr/share/unifont/unifont_jp.hex";
inline constexpr const char* PlainPath = "/usr/share/unifont/unifont.hex";

// The first of places that is a file other than a directory; raises
// EFontError naming the places and the package when there is none.
std::string find(const std::vector<std::string>& places = {JapanesePath, PlainPath});

} // namespace DefaultFont
