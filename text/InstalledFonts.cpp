#include "text/InstalledFonts.h"

#include "model/DotGrid.h"
#include "text/BitmapFontFiles.h"
#include "text/FontLookup.h"

#include <algorithm>

namespace {

// A face is given by its family name when that name leads fontconfig back
// to it: the first face of a family's file. Other styles go by their path,
// which opens a file's first face; a later face of a collection that its
// family name does not reach is left out.
std::vector<InstalledFonts::Entry> outlineEntries()
{
    std::vector<InstalledFonts::Entry> entries;
    std::vector<std::string> familiesTaken;
    for (const FontLookup::Face& face : FontLookup::outlineFaces()) {
        const bool byFamily = std::find(familiesTaken.begin(), familiesTaken.end(), face.family) == familiesTaken.end() &&
                              (face.style == "Regular" || face.style == "Book" || face.style.empty() || face.index > 0);
        if (!byFamily && face.index > 0)
            continue;
        if (byFamily)
            familiesTaken.push_back(face.family);
        const std::string label = face.style.empty() ? face.family : face.family + " " + face.style;
        entries.push_back({label, byFamily ? face.family : face.path, true});
    }
    return entries;
}

std::string fileName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

namespace InstalledFonts {

std::vector<Entry> list(const CellRows& cellRows)
{
    std::vector<Entry> entries = outlineEntries();
    for (const std::string& path : BitmapFontFiles::list()) {
        const std::optional<int> rows = cellRows(path);
        if (rows && *rows > 0 && *rows <= DotGrid::Rows)
            entries.push_back({fileName(path) + " (" + std::to_string(*rows) + " ドット)", path, false});
    }
    return entries;
}

} // namespace InstalledFonts
