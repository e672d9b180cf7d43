#pragma once

#include "cli/ExportOptions.h"
#include "output/ExportStream.h"

#include <ostream>
#include <string>

// The pattern of tavix-export --text.
namespace TextInput {

// The font file the options ask for: --font, else the default font.
// Raises EFontError when no default font is installed.
std::string fontPath(const ExportOptions& options);

// Draws the options' text (their input) with the font at fontPath into the empty
// pattern, and names the characters the font lacks on warnings. Raises
// ETextError for a text that cannot be drawn or does not fit, EFontError
// and EInOutError for a font that cannot be read.
void makePattern(const ExportOptions& options, const std::string& fontPath, Export::StreamPattern& pattern,
                 std::ostream& warnings);

} // namespace TextInput
