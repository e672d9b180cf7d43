#pragma once

#include "output/ExportSettings.h"

#include <optional>
#include <string_view>
#include <vector>

// Layouts of common LED drivers, by name.
namespace Export {

struct Preset {
    std::string_view name;
    // What the preset is for, as the editor's list shows it.
    std::string_view caption;
    Layout layout;
};

const std::vector<Preset>& presets();

// The preset's layout, or nothing for an unknown name.
std::optional<Layout> presetLayout(std::string_view name);

} // namespace Export
