#pragma once

#include "output/FirmwareParts.h"
#include "output/FirmwareSettings.h"

// The firmware's parts for the two chains of MAX7219 modules of a
// max7219-fc16 or max7219-generic board.
namespace Max7219Firmware {

FirmwareParts parts(const FirmwareSettings& settings);

} // namespace Max7219Firmware
