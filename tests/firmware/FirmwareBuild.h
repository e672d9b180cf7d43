#pragma once

#include "output/FirmwareText.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <stdexcept>
#include <string>

// Writes a firmware's folder and builds it with its own Makefile (warnings
// made errors); the ELF's path, or a test-stopping error with make's words.
namespace FirmwareBuild {

inline std::string elf(const TempDir& folder, const DotGrid& grid, int width, const FirmwareSettings& settings)
{
    const auto files = FirmwareText::makeFiles(grid, width, settings);
    if (!files)
        throw std::runtime_error("no firmware for " + settings.board.name());
    for (const FirmwareText::File& file : *files)
        FileBytes::write(folder.file(file.name), file.text);
    const Process::Result result =
        Process::run(folder, {"make", "firmware.elf", "CC=" TAVIX_AVR_GCC, "CFLAGS=-Os -Wall -Wextra -Werror"});
    if (result.exitCode != 0)
        throw std::runtime_error("make: " + result.out + result.err);
    return folder.file("firmware.elf");
}

} // namespace FirmwareBuild
