#pragma once

// Outline fonts of Debian packages the tests install (scripts/deps.sh).
namespace OutlineFonts {

// fonts-ipafont-gothic: IPAGothic, outlines only.
inline constexpr const char* IpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// fonts-misaki: MisakiGothic, outlines and an embedded 8-pixel bitmap.
inline constexpr const char* MisakiGothic = "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf";

} // namespace OutlineFonts
