#pragma once

#include <string>
#include <vector>

// The text dialog's remembered chain of fonts, read back in a later run:
// a font removed since then must not stop the dialog from opening.
namespace StoredFonts {

struct Kept {
    std::vector<std::string> fonts;
    // The stored fonts that are gone, in their order.
    std::vector<std::string> dropped;
};

// The stored fonts that still exist: a file is kept while something is at
// its path (a file that cannot be read is kept, so that the dialog says
// why), a family name while fontconfig still finds it. An empty entry is
// the default font and is always kept. A chain left empty holds the
// default font.
Kept keepExisting(const std::vector<std::string>& stored);

// The note that names what keepExisting dropped; empty when nothing was.
std::string droppedNote(const std::vector<std::string>& dropped);

} // namespace StoredFonts
