/*
 * Keeps one font for each pair of path and outline size. The fonts live behind pointers in the
 * map, so a returned reference stays valid while others are added.
 */
#include "text/FontCache.h"

#include "text/FontFiles.h"

Font& FontCache::font(const std::string& path, int outlineSize)
{
    auto& slot = fonts_[{path, outlineSize}];
    if (!slot)
        slot = FontFiles::open(path, kinds_, outlineSize);
    return *slot;
}
