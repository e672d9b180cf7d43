#pragma once

#include <string>
#include <vector>

// The X11 bitmap font files installed, which fontconfig hides on Debian:
// .pcf, .pcf.gz and .bdf files in the folders under the X11 font folder.
namespace BitmapFontFiles {

inline constexpr const char* X11Folder = "/usr/share/fonts/X11";

// The font files in each folder directly under root, sorted by path;
// none when root cannot be read.
std::vector<std::string> list(const std::string& root = X11Folder);

} // namespace BitmapFontFiles
