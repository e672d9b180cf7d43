#pragma once

#include "model/DotGrid.h"
#include "output/ExportSettings.h"

#include <string>

namespace Export {

// The one way a pattern becomes export text, for the panel's buttons, the
// exporter and every later format: columns 1..width of the grid written as
// the settings say, for the given destination. Raises std::invalid_argument
// for settings outside their ranges.
std::string makeText(const DotGrid& grid, int width, const Settings& settings,
                     Destination destination);

} // namespace Export
