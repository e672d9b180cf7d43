#include "output/ExportName.h"

namespace Export {

namespace {

bool isLetter(char ch) noexcept
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}

bool isDigit(char ch) noexcept
{
    return ch >= '0' && ch <= '9';
}

} // namespace

bool isIdentifier(std::string_view text) noexcept
{
    if (text.empty() || isDigit(text.front()))
        return false;
    for (char ch : text)
        if (!isLetter(ch) && !isDigit(ch))
            return false;
    return true;
}

std::string identifierFrom(std::string_view text)
{
    if (text.empty())
        return std::string(StandardInputName);
    std::string name = isDigit(text.front()) ? "_" : "";
    for (char ch : text)
        name += isLetter(ch) || isDigit(ch) ? ch : '_';
    return name;
}

std::string nameFromPath(std::string_view path)
{
    if (path == "-")
        return std::string(StandardInputName);
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return identifierFrom(path);
}

} // namespace Export
