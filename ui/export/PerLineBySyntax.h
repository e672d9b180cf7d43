#pragma once

#include "output/ExportSettings.h"

#include <array>
#include <cstddef>

// Values per line of each syntax, by Export::Syntax: each language keeps
// its own count, which the export window shows again on switching back.
using PerLineBySyntax = std::array<int, std::size_t(Export::Syntax::Png) + 1>;

// Every syntax at its own default.
constexpr PerLineBySyntax defaultPerLine() noexcept
{
    PerLineBySyntax counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = Export::defaultValuesPerLine(Export::Syntax(i));
    return counts;
}
