// Every board's byte export read by the programs that read it in real use,
// as the presets' exports are (ExportClientsTest.cpp): the C array built by
// gcc and g++ with -Werror and into program memory by avr-gcc, the Python
// text run by python3 and the assembler lines assembled by avra, each
// after the comment that opens the export. What each of them makes of the
// text is compared with the board's bytes.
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
    std::string what;
    Boards::Board board;
    int width;
};

// Each board once, at a width that pads it, fills it, or is cut or padded
// to whole units.
std::vector<BoardCase> boardCases()
{
    const std::pair<const char*, int> chosen[] = {
        {"max7219-fc16:4", 24}, {"max7219-generic:2", 2048}, {"p10:2", 8},
        {"p10:1", 40},          {"ssd1306-128x64", 2048},    {"ssd1306-96x16", 96},
    };
    std::vector<BoardCase> cases;
    for (const auto& [name, width] : chosen)
        cases.push_back({std::string(name) + ", W = " + std::to_string(width), *Boards::parseBoard(name).board, width});
    return cases;
}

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

constexpr const char* PythonProgram = "import sys\n"
                                      "import pattern\n"
                                      "sys.stdout.write(pattern.pattern.hex().upper() + '\\n%d %d\\n' % "
                                      "(pattern.pattern_WIDTH, pattern.pattern_HEIGHT))\n";

class BoardClients : public testing::Test {
protected:
    std::string text(const BoardCase& c, Export::Syntax syntax, Export::Notation notation = Export::Notation::Hex,
                     bool progmem = false) const
    {
        Export::Settings settings;
        settings.syntax = syntax;
        settings.notation = notation;
        settings.valuesPerLine = syntax == Export::Syntax::Asm ? 7 : Export::defaultValuesPerLine(syntax);
        settings.progmem = progmem;
        return BoardText::make(grid_, c.width, c.board, settings)->text;
    }

    BoardBytes bytes(const BoardCase& c) const { return *BoardBytes::make(grid_, c.width, c.board); }

    std::string printed(const BoardCase& c) const
    {
        const BoardBytes made = bytes(c);
        return hexOf(made.stream) + "\n" + std::to_string(made.columns) + " 16\n";
    }

    Process::Result run(const std::vector<std::string>& words)
    {
        const Process::Result result = Process::run(dir_, words);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(words) << "\n" << result.out << result.err;
        return result;
    }

    DotGrid grid_ = GridText::random(2027, 3);
    TempDir dir_;
};

} // namespace

TEST_F(BoardClients, GccAndGxxBuildTheCArrayIntoAProgram)
{
    FileBytes::write(dir_.file("main.c"), CProgram);
    FileBytes::write(dir_.file("main.cpp"), CProgram);
    for (const BoardCase& c : boardCases()) {
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, Export::Notation::Binary));
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "main.c", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.what << ", gcc";
        run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "main.cpp", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.what << ", g++";
    }
}

TEST_F(BoardClients, AvrGccPutsTheProgmemArrayIntoProgramMemory)
{
    for (const BoardCase& c : boardCases()) {
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C, Export::Notation::Hex, true));
        run({TAVIX_AVR_GCC, "-mmcu=atmega2560", "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c",
             "-o", "pattern.o"});
        run({TAVIX_AVR_OBJCOPY, "-O", "binary", "-j", ".progmem.data", "pattern.o", "progmem.bin"});
        const std::string read = FileBytes::read(dir_.file("progmem.bin"));
        EXPECT_EQ(hexOf(std::vector<std::uint8_t>(read.begin(), read.end())), hexOf(bytes(c).stream)) << c.what;
    }
}

TEST_F(BoardClients, Python3GetsTheBytes)
{
    FileBytes::write(dir_.file("check.py"), PythonProgram);
    for (const BoardCase& c : boardCases()) {
        FileBytes::write(dir_.file("pattern.py"), text(c, Export::Syntax::Python));
        EXPECT_EQ(run({TAVIX_PYTHON3, "-B", "check.py"}).out, printed(c)) << c.what;
    }
}

TEST_F(BoardClients, AvraAssemblesTheLinesToTheBytes)
{
    for (const BoardCase& c : boardCases())
        for (auto notation : {Export::Notation::Binary, Export::Notation::Hex}) {
            FileBytes::write(dir_.file("pattern.asm"), ".ESEG\r\n" + text(c, Export::Syntax::Asm, notation));
            run({TAVIX_AVRA_PROGRAM, "pattern.asm"});
            const std::vector<int> assembled = IntelHex::dataBytes(FileBytes::read(dir_.file("pattern.eep.hex")));
            const std::vector<std::uint8_t> expected = bytes(c).stream;
            EXPECT_EQ(assembled, std::vector<int>(expected.begin(), expected.end()))
                << c.what << (notation == Export::Notation::Hex ? ", hex" : ", binary");
        }
}
