#pragma once

#include "model/DotGrid.h"
#include "output/ExportSettings.h"

#include <cstdint>
#include <span>
#include <string>

namespace Export {

// The one way a pattern becomes export text, for the panel's buttons, the
// exporter and every later format: columns 1..width of the grid written as
// the settings say, for the given destination. Raises std::invalid_argument
// for settings outside their ranges, a name that is no identifier in C or
// Python, and the raw bytes (bin) for the clipboard.
//
// asm lines are TAB, the directive, TAB, the values, TAB, ";", CR LF. In
// hex notation they hold valuesPerLine "$HH" values; in binary notation
// one row's bytes (row scan), one column's two bytes (column scan,
// interleaved halves) or one byte (column scan, split halves).
std::string makeText(const DotGrid& grid, int width, const Settings& settings, Destination destination);

// The same text for a stream made elsewhere (a board's bytes), drawn from
// columns 1..columns of the grid with --art; binaryPerLine values go on an
// assembler line in binary notation. The layout of the settings is not
// used, and the syntax is no pattern file.
std::string makeStreamText(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                           int binaryPerLine, const Settings& settings, Destination destination);

} // namespace Export
