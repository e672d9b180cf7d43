/*
 * Maps each tool to the name it is stored under and back, both by searching one table.
 */
#include "ui/edit/EditTool.h"

namespace EditTools {

namespace {

struct Named {
    EditTool tool;
    std::string_view name;
};

constexpr Named names[] = {
    {EditTool::ToggleDot, "toggle"},
    {EditTool::Draw, "draw"},
    {EditTool::SelectColumns, "select"},
};

} // namespace

std::string_view settingName(EditTool tool) noexcept
{
    for (const Named& n : names)
        if (n.tool == tool)
            return n.name;
    // Ends after one more call because Default has a row in names; without that row this would
    // recurse forever.
    return settingName(Default);
}

EditTool fromSettingName(std::string_view name) noexcept
{
    for (const Named& n : names)
        if (n.name == name)
            return n.tool;
    return Default;
}

} // namespace EditTools
