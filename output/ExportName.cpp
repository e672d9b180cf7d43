#include "output/ExportName.h"

#include <algorithm>
#include <array>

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

// Sorted, for the binary search. A C or C++ keyword would not compile as
// the array's name (the C text is also included by C++ programs), nor would
// a Python keyword or the names the C text declares with.
constexpr std::array<std::string_view, 133> ReservedWords = {
    "False", "None", "PROGMEM", "True", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "alignas", "alignof",
    "and", "and_eq", "as", "asm", "assert", "async", "atomic_cancel", "atomic_commit",
    "atomic_noexcept", "auto", "await", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield", "compl",
    "concept", "const", "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype",
    "def", "default", "del", "delete", "do", "double", "dynamic_cast", "elif", "else", "enum",
    "except", "explicit", "export", "extern", "false", "finally", "float", "for", "friend", "from",
    "global", "goto", "if", "import", "in", "inline", "int", "is", "lambda", "long", "mutable",
    "namespace", "new", "noexcept", "nonlocal", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "pass", "private", "protected", "public", "raise", "reflexpr", "register",
    "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "synchronized", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "uint8_t", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "with", "xor",
    "xor_eq", "yield",
};

} // namespace

bool isReservedWord(std::string_view text) noexcept
{
    return std::binary_search(ReservedWords.begin(), ReservedWords.end(), text);
}

bool isIdentifier(std::string_view text) noexcept
{
    if (text.empty() || isDigit(text.front()) || isReservedWord(text))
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
    if (isReservedWord(name))
        name += '_';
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
