#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The plain text rules around font names: whether a --font word names a
// file or a family, and which installed families come close to a name
// that none of them has.
namespace FamilyNames {

// A word names a file when it holds a "/", ends in a font file's extension
// (.hex, .bdf, .pcf, .pcf.gz, .ttf, .otf, .ttc, in any case) or is the
// name of an existing file; anything else is a family name.
bool namesFile(std::string_view word, bool fileExists);

// Whether the file's name ends in .ttf, .otf or .ttc, in any case: the
// files read through FreeType.
bool namesOutlineFile(std::string_view path);

// The name as fontconfig compares family names: ASCII letters in lower
// case, blanks left out.
std::string folded(std::string_view name);

// Up to most of families, nearest first: those whose folded name holds the
// folded name or is held by it, then those within a third of its length
// in edits (at least 2); each family once, ties in the list's order.
std::vector<std::string> close(std::string_view name, const std::vector<std::string>& families,
                               std::size_t most = 5);

} // namespace FamilyNames
