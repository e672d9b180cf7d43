#pragma once

#include <string_view>

// What a left press on the band does. The choice is kept between runs
// under a name of its own, so that the order of the menu may change.
enum class EditTool {
    ToggleDot,     // "点の切り替え": the press switches one dot
    Draw,          // "なぞって描く": the press switches a dot, the drag draws its new state
    SelectColumns, // "列を選択": the drag selects columns, a click clears the selection
};

namespace EditTools {

inline constexpr EditTool Default = EditTool::ToggleDot;

std::string_view settingName(EditTool tool) noexcept;
// The tool a kept name stands for; Default for any other text.
EditTool fromSettingName(std::string_view name) noexcept;

} // namespace EditTools
