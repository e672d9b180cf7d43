/*
 * Splits a remembered font chain into the entries that can still be used and those that are gone,
 * and words a note about the latter. Each entry is judged on its own, and both lists keep the
 * stored order.
 */
#include "ui/text/StoredFonts.h"

#include "text/FamilyNames.h"
#include "text/FontError.h"
#include "text/FontLookup.h"

#include <filesystem>
#include <system_error>

namespace {

bool stillThere(const std::string& font)
{
    if (font.empty())
        return true;
    std::error_code error;
    const bool exists = std::filesystem::exists(font, error);
    if (FamilyNames::namesFile(font, exists))
        return exists;
    // A family name has no path to test, so it counts as present when the lookup resolves it
    // without an EFontError.
    try {
        FontLookup::resolve(font);
        return true;
    } catch (const EFontError&) {
        return false;
    }
}

} // namespace

namespace StoredFonts {

Kept keepExisting(const std::vector<std::string>& stored)
{
    Kept kept;
    for (const std::string& font : stored)
        (stillThere(font) ? kept.fonts : kept.dropped).push_back(font);
    if (kept.fonts.empty())
        kept.fonts.emplace_back();
    return kept;
}

std::string droppedNote(const std::vector<std::string>& dropped)
{
    std::string note;
    for (const std::string& font : dropped)
        note += (note.empty() ? "" : "、") + font;
    if (note.empty())
        return note;
    return "前回のフォントが見つからないので並びから外しました: " + note;
}

} // namespace StoredFonts
