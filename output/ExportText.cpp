#include "output/ExportText.h"

#include "output/DataText.h"

#include <stdexcept>

namespace Export {

std::string makeText(const DotGrid& grid, int width, const Settings& settings,
                     Destination destination)
{
    if (settings.valuesPerLine < MinValuesPerLine || settings.valuesPerLine > MaxValuesPerLine)
        throw std::invalid_argument("values per line must lie in 1..16");
    std::string text;
    if (settings.notation == Notation::Hex)
        MakeHexText(text, grid, width, settings.directive, settings.valuesPerLine);
    else
        MakeBinaryText(text, grid, width, settings.directive);
    if (destination == Destination::File)
        text += "\r\n";
    return text;
}

} // namespace Export
