#include "text/HexFont.h"

std::optional<HexGlyph> HexFont::glyph(char32_t codePoint)
{
    load();
    return index_.glyph(codePoint);
}

void HexFont::load()
{
    if (bytes_)
        return;
    auto bytes = std::make_unique<FontBytes>(path_, kinds_);
    index_ = HexIndex::build(bytes->view(), path_);
    bytes_ = std::move(bytes);
}
