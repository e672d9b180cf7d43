#include "text/FontCache.h"

#include "text/FontFiles.h"

Font& FontCache::font(const std::string& path)
{
    auto& slot = fonts_[path];
    if (!slot)
        slot = FontFiles::open(path, kinds_);
    return *slot;
}
