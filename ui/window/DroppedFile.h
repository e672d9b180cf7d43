#pragma once

#include <optional>
#include <string>

class QMimeData;

// The file that a drag carries when it carries exactly one URL and that URL
// names a local file (not a folder); nothing otherwise. The path is given
// as the file system's bytes, taken from the URL's percent-encoding, so a
// name that is not valid UTF-8 still names its file.
std::optional<std::string> DroppedFile(const QMimeData& data);
