#include "output/P10Bitmap.h"

#include <algorithm>

namespace P10Bitmap {

int columns(int width, int panels) noexcept
{
    const int wholePanels = (std::max(width, 0) + PanelColumns - 1) / PanelColumns;
    return PanelColumns * std::max(panels, wholePanels);
}

std::vector<std::uint8_t> make(const DotGrid& grid, int width, int panels)
{
    const int bytesPerRow = columns(width, panels) / 8;
    std::vector<std::uint8_t> bitmap;
    bitmap.reserve(std::size_t(bytesPerRow) * DotGrid::Rows);
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int i = 0; i < bytesPerRow; ++i) {
            unsigned value = 0xFF;
            for (int k = 0; k < 8; ++k) {
                const int c = 8 * i + k + 1;
                if (c <= width && grid.cell(c, r))
                    value &= ~(0x80u >> k);
            }
            bitmap.push_back(std::uint8_t(value));
        }
    return bitmap;
}

std::string paddingNote(int width, int panels)
{
    const int padded = columns(width, panels);
    if (padded == width)
        return {};
    return "the pattern's " + std::to_string(width) + " columns are padded with dark columns to " +
           std::to_string(padded) + " (" + std::to_string(padded / PanelColumns) + " panels of " +
           std::to_string(PanelColumns) + ")";
}

} // namespace P10Bitmap
