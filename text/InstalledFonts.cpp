#include "text/InstalledFonts.h"

#include "model/DotGrid.h"
#include "output/InOutError.h"
#include "output/WholeFile.h"
#include "text/BitmapFontFiles.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "text/FontLookup.h"

#include <algorithm>

namespace {

std::string fileName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

namespace InstalledFonts {

std::vector<Entry> list(const CellRows& cellRows)
{
    std::vector<Entry> entries = outline();
    for (const std::string& path : BitmapFontFiles::list())
        if (std::optional<Entry> entry = bitmap(path, cellRows(path)))
            entries.push_back(std::move(*entry));
    return entries;
}

// A face is given by its family name when that name leads fontconfig back
// to it: the first face of a family's file. Other styles go by their path,
// which opens a file's first face; a later face of a collection that its
// family name does not reach is left out.
std::vector<Entry> outline()
{
    std::vector<Entry> entries;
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


std::optional<Entry> bitmap(const std::string& path, std::optional<int> rows)
{
    if (!rows || *rows <= 0 || *rows > DotGrid::Rows)
        return std::nullopt;
    return Entry{fileName(path) + " (" + std::to_string(*rows) + " ドット)", path, false};
}

std::optional<int> cellRowsOf(const std::string& path)
{
    // A file that is no font it can read is left out of the list.
    try {
        const auto font = FontFiles::open(path, FileSource::Kinds::RegularOnly);
        return font->ascent() + font->descent();
    } catch (const EFontError&) {
    } catch (const EInOutError&) {
    } catch (const EInputTooLarge&) {
    }
    return std::nullopt;
}

} // namespace InstalledFonts
