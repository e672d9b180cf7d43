#pragma once

#include "support/Process.h"
#include "support/TempDir.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Builds a firmware folder's main.c with avr-gcc for the ATmega328P at
// 16 MHz, as its Makefile does; the ELF's path, or a test-stopping error
// with the compiler's words.
namespace FirmwareBuild {

inline std::string elf(const TempDir& folder, std::string_view mainSource, std::string_view patternHeader)
{
    FileBytes::write(folder.file("main.c"), mainSource);
    FileBytes::write(folder.file("pattern.h"), patternHeader);
    const Process::Result result =
        Process::run(folder, {TAVIX_AVR_GCC, "-mmcu=atmega328p", "-DF_CPU=16000000UL", "-Os", "-std=gnu11", "-Wall",
                              "-Wextra", "-Werror", "-o", "firmware.elf", "main.c"});
    if (result.exitCode != 0)
        throw std::runtime_error("avr-gcc: " + result.err);
    return folder.file("firmware.elf");
}

} // namespace FirmwareBuild
