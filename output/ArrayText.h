#pragma once

#include "model/DotGrid.h"
#include "output/ExportSettings.h"

#include <cstdint>
#include <span>
#include <string>

// The stream as a source file of a firmware language, LF line ends.
//
// C: <stdint.h>, the enum constants NAME_WIDTH and NAME_HEIGHT and
// `const uint8_t NAME[]` holding exactly the stream; with progmem the array
// carries PROGMEM from <avr/pgmspace.h> under avr-gcc, and PROGMEM is
// defined empty elsewhere so that the file still compiles on the host.
//
// Python (and MicroPython): NAME_WIDTH, NAME_HEIGHT and NAME as a bytes
// object.
//
// Both write settings.valuesPerLine values to a line ("0xHH" or "0b" and
// eight digits) and, with settings.art, draw the pattern first.
namespace ArrayText {

std::string makeC(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                  const Export::Settings& settings);
std::string makePython(std::span<const std::uint8_t> stream, const DotGrid& grid, int columns,
                       const Export::Settings& settings);

} // namespace ArrayText
