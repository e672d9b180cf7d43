#pragma once

#include "output/FirmwareParts.h"
#include "output/FirmwareSettings.h"

// The firmware's parts for the HUB12 ("P10") panels of a p10:N board,
// driven as DMD2 drives them.
namespace P10Firmware {

FirmwareParts parts(const FirmwareSettings& settings);

} // namespace P10Firmware
