#pragma once

#include "text/HexFont.h"

#include <map>
#include <memory>
#include <string>

// The fonts a run has used, each loaded once whichever command asks for it
// again.
class FontCache {
public:
    // The font of the file at path; not read until a glyph is asked for.
    HexFont& font(const std::string& path);

private:
    std::map<std::string, std::unique_ptr<HexFont>> fonts_;
};
