#pragma once

#include "model/Width.h"

#include <string>

// How a pattern leaves the program: the language of the text, the notation
// of its values and the order of its bytes. The defaults are the panel's
// binary export.
namespace Export {

// asm: the panel's data statements; c and python: an array of the bytes
// for firmware sources; bin: the bytes alone; led: the pattern file; png:
// a picture of the dots, which is no text (makeText refuses it).
enum class Syntax { Asm, C, Python, Bin, Led, Png };
enum class Notation { Binary, Hex };

// Where the text goes. A file (standard output too) gets one more CR LF
// after assembler lines; the clipboard does not.
enum class Destination { File, Clipboard };

inline constexpr int MinValuesPerLine = 1;
inline constexpr int MaxValuesPerLine = 16;

// Values per line each syntax starts from: the panel's one value in
// assembler, a row of sixteen in the arrays.
constexpr int defaultValuesPerLine(Syntax syntax) noexcept
{
    return syntax == Syntax::C || syntax == Syntax::Python ? 16 : 1;
}

// Rows: each byte holds 8 columns of one row. Columns: each byte holds the
// top (rows 1..8) or the bottom (rows 9..16) half of one column.
enum class Scan { Rows, Columns };
// Whether a byte's first cell (its leftmost column or its top row) is
// bit 7 or bit 0.
enum class BitOrder { Msb, Lsb };
// Column scan only. Split: every top byte, then every bottom byte.
// Interleaved: each column's top byte followed by its bottom byte.
enum class Halves { Split, Interleaved };
// Which module of a chain comes first in the stream.
enum class Chain { First, Last };

inline constexpr int WholeWidth = 0;

// Whether a module of this many columns fits a pattern and a byte's
// columns: a multiple of 8 from 8 to the widest pattern.
constexpr bool isModuleWidth(int columns) noexcept
{
    return columns >= Width::Step && columns <= Width::Max && columns % Width::Step == 0;
}

// The order and form of the pattern's bytes. The defaults give the rows'
// bytes as the panel exports them.
struct Layout {
    Scan scan = Scan::Rows;
    BitOrder bitOrder = BitOrder::Msb;
    Halves halves = Halves::Split;
    // Every byte XOR 0xFF, for boards where a 0 lights the LED.
    bool invert = false;
    // Columns per module, a positive multiple of 8, or WholeWidth for one
    // module over every exported column.
    int moduleWidth = WholeWidth;
    Chain chain = Chain::First;

    friend bool operator==(const Layout&, const Layout&) = default;
};

struct Settings {
    Syntax syntax = Syntax::Asm;
    Notation notation = Notation::Binary;
    // Passed through byte for byte.
    std::string directive = ".DB";
    // Values per line in hex notation (and in the arrays in either
    // notation), MinValuesPerLine..MaxValuesPerLine.
    int valuesPerLine = 1;
    Layout layout;
    // The identifier of the array and its constants in C and Python.
    std::string name = "pattern";
    // C only: the array goes to an AVR's program memory.
    bool progmem = false;
    // asm, C and Python: comment lines drawing the pattern before the data.
    bool art = false;
    // The date line's text of a pattern file (syntax led).
    std::string dateText;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace Export
