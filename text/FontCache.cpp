#include "text/FontCache.h"

HexFont& FontCache::font(const std::string& path)
{
    auto& slot = fonts_[path];
    if (!slot)
        slot = std::make_unique<HexFont>(path, kinds_);
    return *slot;
}
