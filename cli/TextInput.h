#pragma once

#include "cli/ExportOptions.h"
#include "output/ExportStream.h"

#include <ostream>
#include <string>
#include <vector>

// The pattern of tavix-export --text.
namespace TextInput {

// The font files the options ask for: each --font, else the default font.
// Raises EFontError when no default font is installed.
std::vector<std::string> fontPaths(const ExportOptions& options);

// Draws the options' text (their input) with the chain of fonts at
// fontPaths into the empty pattern, and says on warnings which characters
// the fonts lack, how many draw nothing and whether dots were cut. Raises
// ETextError for a text that cannot be drawn or does not fit, EFontError
// and EInOutError for a font that cannot be read; stage is then the file
// being read.
void makePattern(const ExportOptions& options, const std::vector<std::string>& fontPaths,
                 Export::StreamPattern& pattern, std::ostream& warnings, std::string& stage);

} // namespace TextInput
