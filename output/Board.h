#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A display the pattern is sent to: its type and how many units (modules
// or panels) stand side by side. A board fixes the layout of the bytes and
// the program that shows them; adding a board is one entry in the table of
// Board.cpp and one case where its bytes and its program are made.
namespace Boards {

enum class Family { Max7219Fc16, Max7219Generic, P10, Ssd1306 };

struct BoardType {
    std::string_view name;  // "max7219-fc16"
    Family family;
    // Columns of one unit; the board shows unitColumns x units columns.
    int unitColumns;
    // Units a chain may hold; 0 for a display of one fixed size, named
    // without ":N".
    int maxUnits;
    // Display rows, 16 for every strip board and 16..64 for SSD1306.
    int rows;
    // Whether a firmware can be written for it.
    bool firmware;
};

struct Board {
    const BoardType* type = nullptr;
    int units = 1;

    Family family() const noexcept { return type->family; }
    // V: the columns the board shows.
    int visible() const noexcept { return type->unitColumns * units; }
    // "max7219-fc16:4", or the fixed size's name.
    std::string name() const;
    // The columns a pattern W wide takes on the board: V when it is
    // narrower, else W rounded up to whole units; a display of fixed size
    // (SSD1306) takes exactly its width, cutting a wider pattern.
    int paddedColumns(int width) const noexcept;

    // The same table entry and as many units.
    friend bool operator==(const Board&, const Board&) = default;
};

// A board named on the command line, or why the name is no board.
struct BoardParse {
    std::optional<Board> board;
    std::string error;
};

// "max7219-fc16:N", "max7219-generic:N" (N = 1..32), "p10:N" (N = 1..8),
// "ssd1306-128x64", "ssd1306-128x32", "ssd1306-128x16", "ssd1306-96x16".
BoardParse parseBoard(std::string_view text);

// Every board type, in the order the usage lists them.
std::span<const BoardType> boardTypes() noexcept;

// The names as the usage lists them: "max7219-fc16:N|...|ssd1306-96x16".
std::string boardNames();

} // namespace Boards
