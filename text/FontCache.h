#pragma once

#include "text/Font.h"
#include "text/OutlineFont.h"
#include "output/FileSource.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// The fonts a run has used, each loaded once whichever command asks for it
// again. The editor reads regular files only, so that a pipe or a device
// given as the font cannot hold it up; the exporter reads any file.
class FontCache {
public:
    explicit FontCache(FileSource::Kinds kinds = FileSource::Kinds::Any) : kinds_(kinds) {}

    // The font of the file at path or the family name, of any format
    // (FontFiles), an outline font at outlineSize pixels; not read until a
    // glyph is asked for.
    Font& font(const std::string& path, int outlineSize = OutlineFont::DefaultSize);

private:
    FileSource::Kinds kinds_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};
