// The byte exports laid out for a board, read by the programs that read
// them in real use: gcc and g++ build the C array into a program that
// prints it, avr-gcc puts it into program memory, python3 imports it and
// avra assembles the lines; each must give the board's bytes, read past
// the comment that opens every board export.
#include "output/Board.h"
#include "output/BoardBytes.h"
#include "output/BoardText.h"
#include "ClientFolder.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BoardCase {
    std::string board;
    int width;
};

const std::vector<BoardCase> Cases = {
    {"max7219-fc16:1", 8},  {"max7219-generic:4", 8},    {"max7219-fc16:4", 24},
    {"max7219-generic:1", 24}, {"max7219-fc16:32", 2048}, {"max7219-generic:8", 2048},
    // Padded to the panel, padded to whole panels, cut to the display, as
    // wide as the display.
    {"p10:2", 8}, {"p10:1", 40}, {"ssd1306-128x64", 2048}, {"ssd1306-96x16", 96},
};

class BoardClients : public ClientFolder {
protected:
    BoardBytes bytes(const BoardCase& c) const
    {
        return *BoardBytes::make(grid_, c.width, *Boards::parseBoard(c.board).board);
    }

    std::string text(const BoardCase& c, Export::Syntax syntax, Export::Notation notation, bool progmem = false) const
    {
        Export::Settings settings;
        settings.syntax = syntax;
        settings.notation = notation;
        settings.valuesPerLine = syntax == Export::Syntax::Asm ? 7 : Export::defaultValuesPerLine(syntax);
        settings.progmem = progmem;
        settings.art = notation == Export::Notation::Hex;
        return BoardText::make(grid_, c.width, *Boards::parseBoard(c.board).board, settings)->text;
    }

    std::string printed(const BoardCase& c) const
    {
        const BoardBytes b = bytes(c);
        return hexOf(b.stream) + "\n" + std::to_string(b.columns) + " 16\n";
    }

    DotGrid grid_ = GridText::random(22, 3);
};

} // namespace

TEST_F(BoardClients, GccAndGxxPrintTheBoardsBytes)
{
    FileBytes::write(dir_.file("main.c"), CProgram);
    for (const BoardCase& c : Cases) {
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, Export::Notation::Hex));
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "main.c", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.board << ", W = " << c.width;
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, Export::Notation::Binary));
        run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "-x", "c++", "main.c", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.board << ", W = " << c.width << ", C++";
    }
}

TEST_F(BoardClients, AvrGccPutsTheBoardsBytesIntoProgramMemory)
{
    for (const BoardCase& c : Cases) {
        EXPECT_EQ(progmemHex(text(c, Export::Syntax::C, Export::Notation::Hex, true), "atmega328p"),
                  hexOf(bytes(c).stream))
            << c.board;
    }
}

TEST_F(BoardClients, Python3ImportsTheBoardsBytes)
{
    FileBytes::write(dir_.file("check.py"), PythonProgram);
    for (const BoardCase& c : Cases) {
        FileBytes::write(dir_.file("pattern.py"), text(c, Export::Syntax::Python, Export::Notation::Binary));
        EXPECT_EQ(run({TAVIX_PYTHON3, "-B", "check.py"}).out, printed(c)) << c.board;
    }
}

TEST_F(BoardClients, AvraAssemblesTheBoardsBytes)
{
    for (const BoardCase& c : Cases)
        for (auto notation : {Export::Notation::Binary, Export::Notation::Hex})
            EXPECT_EQ(assembled(text(c, Export::Syntax::Asm, notation)), bytes(c).stream) << c.board;
}
