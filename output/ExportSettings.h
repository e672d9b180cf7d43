#pragma once

#include <string>

// How a pattern leaves the program: the language of the text, the notation
// of its values and the order of its bytes. The defaults are the panel's
// binary export.
namespace Export {

enum class Syntax { Asm };
enum class Notation { Binary, Hex };

// Where the text goes. A file (standard output too) gets one more CR LF
// after assembler lines; the clipboard does not.
enum class Destination { File, Clipboard };

inline constexpr int MinValuesPerLine = 1;
inline constexpr int MaxValuesPerLine = 16;

// The order and form of the pattern's bytes. The defaults give the rows'
// bytes as the panel exports them.
struct Layout {
    friend bool operator==(const Layout&, const Layout&) = default;
};

struct Settings {
    Syntax syntax = Syntax::Asm;
    Notation notation = Notation::Binary;
    // Passed through byte for byte.
    std::string directive = ".DB";
    // Values per line in hex notation, MinValuesPerLine..MaxValuesPerLine.
    int valuesPerLine = 1;
    Layout layout;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace Export
