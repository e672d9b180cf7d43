#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The fonts the text tool offers: the outline faces fontconfig lists, then
// the X11 bitmap fonts whose cell fits the 16 rows.
namespace InstalledFonts {

struct Entry {
    std::string label;
    // What --font and the dialog's font field take: a family name for a
    // face fontconfig finds by it, else the file's path.
    std::string font;
    bool outline = false;
};

// The rows of a bitmap font's cell; nothing when the file cannot be read
// as a font.
using CellRows = std::function<std::optional<int>(const std::string& path)>;

// Every usable installed font, outline faces by family and style first.
std::vector<Entry> list(const CellRows& cellRows);

} // namespace InstalledFonts
