// The byte exports laid out for a board, read by the programs that read
// them in real use: gcc and g++ build the C array into a program that
// prints it, avr-gcc puts it into program memory, python3 imports it and
// avra assembles the lines; each must give the board's bytes, read past
// the comment that opens every board export.
#include "output/Board.h"
#include "output/BoardBytes.h"
#include "output/BoardText.h"
#include "support/GridText.h"
#include "support/IntelHex.h"
#include "support/Process.h"
#include "support/TempDir.h"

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

std::string hexOf(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

class BoardClients : public testing::Test {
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

    Process::Result run(const std::vector<std::string>& words)
    {
        const Process::Result result = Process::run(dir_, words);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(words) << "\n" << result.out << result.err;
        return result;
    }

    DotGrid grid_ = GridText::random(22, 3);
    TempDir dir_;
};

constexpr const char* CProgram = "#include <stddef.h>\n"
                                 "#include <stdio.h>\n"
                                 "#include \"pattern.h\"\n"
                                 "int main(void)\n"
                                 "{\n"
                                 "    for (size_t i = 0; i < sizeof pattern; ++i)\n"
                                 "        printf(\"%02X\", (unsigned)pattern[i]);\n"
                                 "    printf(\"\\n%d %d\\n\", (int)pattern_WIDTH, (int)pattern_HEIGHT);\n"
                                 "    return 0;\n"
                                 "}\n";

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
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C, Export::Notation::Hex, true));
        run({TAVIX_AVR_GCC, "-mmcu=atmega328p", "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c",
             "-o", "pattern.o"});
        run({TAVIX_AVR_OBJCOPY, "-O", "binary", "-j", ".progmem.data", "pattern.o", "progmem.bin"});
        const std::string read = FileBytes::read(dir_.file("progmem.bin"));
        EXPECT_EQ(hexOf(std::vector<std::uint8_t>(read.begin(), read.end())), hexOf(bytes(c).stream)) << c.board;
    }
}

TEST_F(BoardClients, Python3ImportsTheBoardsBytes)
{
    FileBytes::write(dir_.file("check.py"), "import sys\nimport pattern\n"
                                            "sys.stdout.write(pattern.pattern.hex().upper() + '\\n%d %d\\n' % "
                                            "(pattern.pattern_WIDTH, pattern.pattern_HEIGHT))\n");
    for (const BoardCase& c : Cases) {
        FileBytes::write(dir_.file("pattern.py"), text(c, Export::Syntax::Python, Export::Notation::Binary));
        EXPECT_EQ(run({TAVIX_PYTHON3, "-B", "check.py"}).out, printed(c)) << c.board;
    }
}

TEST_F(BoardClients, AvraAssemblesTheBoardsBytes)
{
    for (const BoardCase& c : Cases)
        for (auto notation : {Export::Notation::Binary, Export::Notation::Hex}) {
            FileBytes::write(dir_.file("pattern.asm"), ".ESEG\r\n" + text(c, Export::Syntax::Asm, notation));
            run({TAVIX_AVRA_PROGRAM, "pattern.asm"});
            const std::vector<int> assembled = IntelHex::dataBytes(FileBytes::read(dir_.file("pattern.eep.hex")));
            const std::vector<std::uint8_t> expected = bytes(c).stream;
            EXPECT_EQ(assembled, std::vector<int>(expected.begin(), expected.end())) << c.board;
        }
}
