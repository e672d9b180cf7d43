#pragma once

#include <string>
#include <string_view>

// The identifier that names a pattern's array in C and Python.
namespace Export {

inline constexpr std::string_view StandardInputName = "pattern";

// A word the C, C++ or Python text cannot use as its array's name: a
// keyword of C23, C++20 or Python, a name the C text itself uses (uint8_t,
// PROGMEM, main), a reserved identifier ("_" and a capital at the start,
// "__" anywhere), or a name whose NAME, NAME_WIDTH or NAME_HEIGHT is a
// macro or a declared name of a header the C text includes (SIZE gives
// SIZE_WIDTH of <stdint.h>, PORTB is avr-libc's).
bool isReservedWord(std::string_view text) noexcept;

// Letters, digits and "_", not starting with a digit, not empty (ASCII),
// and no reserved word.
bool isIdentifier(std::string_view text) noexcept;

// Any text made an identifier: every other byte becomes "_", a run of
// "_" one "_", a leading digit gets a "_" before it, a leading "_" before
// a capital goes, a reserved word gets a "_" after it; an empty text gives
// StandardInputName.
std::string identifierFrom(std::string_view text);

// The name a file gives: its name without the folder and without its last
// extension, made an identifier ("art/logo.v2.led" gives "logo_v2").
// "-" (standard input) gives StandardInputName.
std::string nameFromPath(std::string_view path);

} // namespace Export
