#pragma once

#include "model/ColumnPlacement.h"
#include "text/TextRenderer.h"

#include <optional>

// What placing a rendered text in the pattern at a column does to the
// width, and, when the text would pass the last grid column, how many of
// its characters would fit there.
struct TextPlacement {
    int widthBefore = 0;
    std::optional<int> widthAfter; // none: the placement is refused
    int fitting = 0;               // leading characters that fit at the column
    int characters = 0;

    bool refused() const noexcept { return !widthAfter; }
};

TextPlacement placeText(const TextRenderer::Rendered& rendered, int width, int at, ColumnPlacement::Mode mode);
