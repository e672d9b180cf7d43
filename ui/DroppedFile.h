#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The file that a drag carries when it carries exactly one URL and that URL
// names a local file (not a folder); nothing otherwise.
std::optional<QString> DroppedFile(const QMimeData& data);
