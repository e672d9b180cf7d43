#pragma once

#include "model/DotGrid.h"
#include "output/ExportSettings.h"

#include <cstdint>
#include <span>
#include <vector>

// The pattern's bytes in the order a layout gives them. Of a width W only
// the n = W / 8 whole bytes of each row are exported, C = 8n columns; the
// stream always holds 16n bytes.
namespace Export {

// Whole bytes of one row for a width, 0..256.
int bytesPerRow(int width) noexcept;

// The bit a byte's k-th cell (k = 0 for the first, up to 7) sets.
std::uint8_t cellBit(int k, BitOrder order) noexcept;

// Raises std::invalid_argument for a module width that is neither
// WholeWidth nor a positive multiple of 8.
void checkLayout(const Layout& layout);

std::vector<std::uint8_t> makeStream(const DotGrid& grid, int width, const Layout& layout);

// A pattern made from a stream: the width is 8 x size / 16 and the cells
// the layout places; every other cell is off. The stream's size must be a
// positive multiple of 16 of at most 16 x 256 bytes (the caller checks).
struct StreamPattern {
    DotGrid grid;
    int width = 0;
};
void patternFromStream(std::span<const std::uint8_t> stream, const Layout& layout, StreamPattern& pattern);

} // namespace Export
