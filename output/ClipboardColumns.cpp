/*
 * Converts a block of columns to the two clipboard forms and back. The text form goes through a
 * temporary grid in both directions, so the pattern file code does its formatting and parsing. The
 * program's own data is built and checked here byte by byte. Both readers give nothing, not a
 * partial block, when their input is refused.
 */
#include "output/ClipboardColumns.h"

#include "model/RangeEdits.h"
#include "output/PatternFile.h"

#include <memory>

namespace ClipboardColumns {

namespace {

bool isDot(char ch) noexcept
{
    return ch == '0' || ch == '1';
}

} // namespace

std::string toPatternText(const ColumnBlock& block, std::string_view dateText)
{
    // A grid is 32 KiB: on the heap.
    auto grid = std::make_unique<DotGrid>();
    // The text keeps the block's own columns: a pattern file of any width
    // from 8 on reads back to them.
    RangeEdit::overwrite(*grid, block, 1);
    return PatternFileText(*grid, block.columns(), dateText);
}

std::string toOwnData(const ColumnBlock& block)
{
    std::string data;
    // One extra byte per line holds the LF: 3 columns take 4 x 16 = 64 bytes.
    data.reserve(std::size_t(block.columns() + 1) * DotGrid::Rows);
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        for (int c = 1; c <= block.columns(); ++c)
            data += block.cell(c, r) ? '1' : '0';
        data += '\n';
    }
    return data;
}

std::optional<ColumnBlock> fromPatternText(std::string_view text)
{
    auto grid = std::make_unique<DotGrid>();
    const PatternReadResult result = ReadPatternBytes(text, *grid);
    if (result.status != PatternReadStatus::Loaded)
        return std::nullopt;
    return RangeEdit::copy(*grid, ColumnRange::whole(result.width));
}

std::optional<ColumnBlock> fromOwnData(std::string_view bytes)
{
    const std::size_t lineEnd = bytes.find('\n');
    // The first LF sets the width for all rows; this range also keeps the cast to int lossless.
    if (lineEnd == std::string_view::npos || lineEnd == 0 || lineEnd > std::size_t(DotGrid::Columns))
        return std::nullopt;
    const std::size_t columns = lineEnd;
    // The exact size guarantees that each substr below is a full line, so back() and line[j] stay
    // in range.
    if (bytes.size() != (columns + 1) * DotGrid::Rows)
        return std::nullopt;
    ColumnBlock block{int(columns)};
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        const std::string_view line = bytes.substr(std::size_t(r - 1) * (columns + 1), columns + 1);
        if (line.back() != '\n')
            return std::nullopt;
        for (std::size_t j = 0; j < columns; ++j) {
            if (!isDot(line[j]))
                return std::nullopt;
            block.setCell(int(j) + 1, r, line[j] == '1');
        }
    }
    return block;
}

} // namespace ClipboardColumns
