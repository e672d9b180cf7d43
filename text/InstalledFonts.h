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

// The outline faces fontconfig lists, by family and style.
std::vector<Entry> outline();
// The entry of the bitmap font file at path whose cell has rows rows; none
// when it is no font or its cell does not fit the 16 rows.
std::optional<Entry> bitmap(const std::string& path, std::optional<int> rows);
// The rows of the cell of the font file at path (a regular file), read
// from the file; none when it cannot be read as a font.
std::optional<int> cellRowsOf(const std::string& path);

} // namespace InstalledFonts
