/*
 * Packs a dot grid into a byte stream and unpacks a stream into a grid. Both directions check the
 * layout, then walk the same byte positions, which follow from the scan, the halves and the order
 * of the modules. They differ only in the visitor: one gathers eight cells into a byte, the other
 * spreads a byte over eight cells. A change to the walk therefore changes both together.
 */
#include "output/ExportStream.h"

#include <algorithm>
#include <stdexcept>

namespace Export {

namespace {

struct ColumnSpan {
    int first;
    int last;
};

// Cuts columns 1..columns into modules, the last one cut short if need be: 40 columns with module
// width 16 give 1..16, 17..32 and 33..40, and Chain::Last puts 33..40 first. Zero columns give an
// empty list.
std::vector<ColumnSpan> modulesInChainOrder(int columns, const Layout& layout)
{
    const int step = layout.moduleWidth == WholeWidth ? std::max(columns, 8) : layout.moduleWidth;
    std::vector<ColumnSpan> modules;
    for (int first = 1; first <= columns; first += step)
        modules.push_back({first, std::min(first + step - 1, columns)});
    if (layout.chain == Chain::Last)
        std::reverse(modules.begin(), modules.end());
    return modules;
}

// Calls visit(column, row, columnStep, rowStep) for every byte of the
// stream in order; the byte's k-th cell is (column + k * columnStep,
// row + k * rowStep). Packing and unpacking share it, so that reading a
// stream back places every cell where writing took it from.
template <class Visit>
void forEachByte(int width, const Layout& layout, Visit&& visit)
{
    // Columns past the last whole byte are left out here: width 20 gives 2 bytes per row, so only
    // columns 1..16 are visited.
    const auto modules = modulesInChainOrder(8 * bytesPerRow(width), layout);
    if (layout.scan == Scan::Rows) {
        for (int r = 1; r <= DotGrid::Rows; ++r)
            for (const ColumnSpan& module : modules)
                for (int c = module.first; c <= module.last; c += 8)
                    visit(c, r, 1, 0);
    } else if (layout.halves == Halves::Split) {
        // The half is the outer loop, so the top bytes of all modules come before the first bottom
        // byte.
        for (int top : {1, 9})
            for (const ColumnSpan& module : modules)
                for (int c = module.first; c <= module.last; ++c)
                    visit(c, top, 0, 1);
    } else {
        for (const ColumnSpan& module : modules)
            for (int c = module.first; c <= module.last; ++c) {
                visit(c, 1, 0, 1);
                visit(c, 9, 0, 1);
            }
    }
}

} // namespace

int bytesPerRow(int width) noexcept
{
    // The clamp turns a negative width into 0 and caps a width beyond the grid.
    return std::clamp(width / 8, 0, DotGrid::Columns / 8);
}

std::uint8_t cellBit(int k, BitOrder order) noexcept
{
    // For k = 3, Msb gives 0x10 and Lsb gives 0x08.
    return std::uint8_t(order == BitOrder::Msb ? 0x80 >> k : 1 << k);
}

void checkLayout(const Layout& layout)
{
    if (layout.moduleWidth != WholeWidth && !isModuleWidth(layout.moduleWidth))
        throw std::invalid_argument("the module width must be a multiple of 8 from 8 to 2048");
}

std::vector<std::uint8_t> makeStream(const DotGrid& grid, int width, const Layout& layout)
{
    checkLayout(layout);
    std::vector<std::uint8_t> stream;
    // Either scan yields this size: 16 rows of n bytes, or 8n columns of 2 bytes.
    stream.reserve(std::size_t(bytesPerRow(width)) * DotGrid::Rows);
    const std::uint8_t flip = layout.invert ? 0xFF : 0x00;
    unsigned bits[8];
    for (int k = 0; k < 8; ++k)
        bits[k] = cellBit(k, layout.bitOrder);
    // Straight from the column-major cells: forEachByte keeps every cell of
    // a byte inside the grid, and this runs once per byte of the stream.
    const std::uint8_t* cells = grid.bytes().data();
    forEachByte(width, layout, [&](int c, int r, int dc, int dr) {
        const std::uint8_t* first = cells + DotGrid::indexOf(c, r);
        // The distance between neighbouring cells of a byte: 16 for a row scan, where the next
        // cell lies one column on, and 1 for a column scan.
        const std::size_t step = std::size_t(dc) * DotGrid::Rows + std::size_t(dr);
        unsigned value = 0;
        for (int k = 0; k < 8; ++k)
            value |= unsigned(first[k * step] != 0) * bits[k];
        // Inverting after packing keeps the cell loop the same for both polarities: 0x81 becomes
        // 0x7E.
        stream.push_back(std::uint8_t(value ^ flip));
    });
    return stream;
}

void patternFromStream(std::span<const std::uint8_t> stream, const Layout& layout, StreamPattern& pattern)
{
    checkLayout(layout);
    if (stream.empty() || stream.size() % DotGrid::Rows != 0 || stream.size() > std::size_t(DotGrid::CellCount / 8))
        throw std::invalid_argument("a stream holds a positive multiple of 16 bytes, at most 4096");
    // Cleared only after the checks, so a refused stream leaves the pattern as it was. The walk
    // sets columns 1..width only; the rest are off because of this call.
    pattern.grid.clear();
    pattern.width = int(stream.size() / DotGrid::Rows) * 8;
    const std::uint8_t flip = layout.invert ? 0xFF : 0x00;
    std::size_t next = 0;
    forEachByte(pattern.width, layout, [&](int c, int r, int dc, int dr) {
        // The walk visits 16 x width / 8 bytes, which is exactly the stream's size, so next stays
        // in range. A second XOR undoes the inversion.
        const std::uint8_t value = stream[next++] ^ flip;
        for (int k = 0; k < 8; ++k)
            pattern.grid.setCell(c + k * dc, r + k * dr, (value & cellBit(k, layout.bitOrder)) != 0);
    });
}

} // namespace Export
