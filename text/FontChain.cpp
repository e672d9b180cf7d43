/*
 * Asks the fonts in order for a code point and remembers the answer, a miss included. A font that
 * raises leaves nothing remembered, so the next call asks again.
 */
#include "text/FontChain.h"

FontChain::Found FontChain::find(char32_t codePoint)
{
    auto it = found_.find(codePoint);
    if (it == found_.end()) {
        std::optional<std::pair<Glyph, int>> found;
        for (std::size_t i = 0; i < fonts_.size() && !found; ++i)
            if (auto glyph = fonts_[i]->glyph(codePoint))
                found.emplace(std::move(*glyph), int(i));
        it = found_.emplace(codePoint, std::move(found)).first;
    }
    if (!it->second)
        return {};
    // The pointer leads into the map, whose elements stay in place when it grows, so it holds for
    // the chain's life.
    return {&it->second->first, it->second->second};
}

int FontChain::cellRows(int font) const
{
    Font& chosen = *fonts_[std::size_t(font)];
    return chosen.ascent() + chosen.descent();
}
