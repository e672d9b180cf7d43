#pragma once

#include <optional>
#include <string>
#include <string_view>

// The table directory at the start of a TrueType or OpenType file (or of
// one face of a collection), checked before FreeType sees the file, so
// that a table reaching past the end of the file is refused by its name
// rather than by whatever FreeType trips over first.
namespace SfntDirectory {

// At most this many tables in one face; real fonts hold a few dozen.
inline constexpr unsigned MaxTables = 1024;
// At most this many faces in one collection.
inline constexpr unsigned MaxFaces = 4096;

// What is wrong with the directory of face faceIndex, in Japanese,
// naming the table when one is at fault; nothing when every table the
// directory lists lies inside the bytes.
std::optional<std::string> fault(std::string_view bytes, long faceIndex);

} // namespace SfntDirectory
