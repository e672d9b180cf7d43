#include "output/ExportName.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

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

// Sorted, for the binary search. A C23 or C++20 keyword would not compile
// as the array's name (the C text is also included by C++ programs), nor
// would a Python keyword, the names the C text declares with, or main.
constexpr std::array<std::string_view, 136> ReservedWords = {
    "False", "None", "PROGMEM", "True", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "alignas", "alignof",
    "and", "and_eq", "as", "asm", "assert", "async", "atomic_cancel", "atomic_commit",
    "atomic_noexcept", "auto", "await", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield", "compl",
    "concept", "const", "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype",
    "def", "default", "del", "delete", "do", "double", "dynamic_cast", "elif", "else", "enum",
    "except", "explicit", "export", "extern", "false", "finally", "float", "for", "friend", "from",
    "global", "goto", "if", "import", "in", "inline", "int", "is", "lambda", "long", "main", "mutable",
    "namespace", "new", "noexcept", "nonlocal", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "pass", "private", "protected", "public", "raise", "reflexpr", "register",
    "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "synchronized", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "uint8_t", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "with", "xor",
    "xor_eq", "yield",
};

// Macros and declared names of <stdint.h> and <avr/pgmspace.h> as gcc, g++
// and avr-gcc see them, sorted bytewise by the script that lists them (too
// many for a compile-time check of the order within clang's limits).
constexpr std::string_view HeaderNames[] = {
#include "output/HeaderNames.inc"
};

static_assert(std::is_sorted(ReservedWords.begin(), ReservedWords.end()));

bool isHeaderName(std::string_view text) noexcept
{
    return std::binary_search(std::begin(HeaderNames), std::end(HeaderNames), text);
}

// Reserved for the compilers and their libraries in C and C++, and
// Python's own dunder names.
bool isReservedIdentifier(std::string_view text) noexcept
{
    return (text.size() > 1 && text[0] == '_' && text[1] >= 'A' && text[1] <= 'Z') ||
           text.find("__") != std::string_view::npos;
}

} // namespace

bool isReservedWord(std::string_view text) noexcept
{
    if (std::binary_search(ReservedWords.begin(), ReservedWords.end(), text) || isReservedIdentifier(text))
        return true;
    const std::string name(text);
    return isHeaderName(name) || isHeaderName(name + "_WIDTH") || isHeaderName(name + "_HEIGHT");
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
    for (char ch : text) {
        const char kept = isLetter(ch) || isDigit(ch) ? ch : '_';
        // "__" anywhere is reserved: a run of "_" becomes one.
        if (kept != '_' || name.empty() || name.back() != '_')
            name += kept;
    }
    // A leading "_" before a capital is reserved too, and "_" alone is
    // only as good as the name after it.
    if (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z')
        name.erase(0, 1);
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
