#pragma once

#include "text/Font.h"
#include "output/FileSource.h"

#include <map>
#include <memory>
#include <string>

// The fonts a run has used, each loaded once whichever command asks for it
// again. The editor reads regular files only, so that a pipe or a device
// given as the font cannot hold it up; the exporter reads any file.
class FontCache {
public:
    explicit FontCache(FileSource::Kinds kinds = FileSource::Kinds::Any) : kinds_(kinds) {}

    // The font of the file at path, of any format (FontFiles); not read
    // until a glyph is asked for.
    Font& font(const std::string& path);

private:
    FileSource::Kinds kinds_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
};
