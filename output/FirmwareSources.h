#pragma once

#include <string_view>

// The firmware programs' fixed sources, taken from output/firmware/ when
// the project is configured.
namespace FirmwareSources {

extern const std::string_view P10Main;

} // namespace FirmwareSources
