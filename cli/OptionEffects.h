#pragma once

#include "cli/ExportOptions.h"

#include <set>
#include <string>

// Which of tavix-export's options would change nothing with the others:
// such an option is a mistake the user should hear about, not a silent
// no-op.
namespace OptionEffects {

// The preset's layout with the fields of the layout options in given taken
// from explicit instead, whatever the order they came in.
Export::Layout layoutOverPreset(const Export::Layout& preset, const Export::Layout& explicitLayout,
                                const std::set<std::string, std::less<>>& given);

// The refusal of the first given option that has no effect with the
// syntax, notation, layout or source, naming both; empty when every
// given option has one.
std::string idleOption(const ExportOptions& options);

} // namespace OptionEffects
