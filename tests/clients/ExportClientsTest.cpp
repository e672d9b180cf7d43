// Each export syntax read by the program that reads it in real use: the C
// array built into programs by gcc (C11) and g++ (C++17) with -Werror and
// into program memory by avr-gcc, the Python text run by python3 and the
// assembler lines assembled by avra. What each of them makes of the text
// is compared with the stream, for every preset at W = 8, 24 and 2048.
#include "output/ExportName.h"
#include "output/ExportPresets.h"
#include "output/ExportStream.h"
#include "output/ExportText.h"
#include "support/GridText.h"
#include "support/IntelHex.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ClientCase {
    std::string what;
    int width;
    Export::Layout layout;
    Export::Notation notation;
    bool art;
};

std::vector<ClientCase> clientCases()
{
    std::vector<std::pair<std::string, Export::Layout>> layouts = {{"defaults", Export::Layout{}}};
    for (const Export::Preset& preset : Export::presets())
        layouts.emplace_back(std::string(preset.name), preset.layout);
    std::vector<ClientCase> cases;
    for (int width : {8, 24, 2048})
        for (const auto& [name, layout] : layouts) {
            const bool odd = cases.size() % 2 == 1;
            cases.push_back({name + ", W = " + std::to_string(width), width, layout,
                             odd ? Export::Notation::Hex : Export::Notation::Binary, odd});
        }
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

class ExportClients : public testing::Test {
protected:
    std::string text(const ClientCase& c, Export::Syntax syntax, bool progmem = false) const
    {
        Export::Settings settings;
        settings.syntax = syntax;
        settings.notation = c.notation;
        settings.valuesPerLine = syntax == Export::Syntax::Asm ? 5 : Export::defaultValuesPerLine(syntax);
        settings.layout = c.layout;
        settings.art = c.art;
        settings.progmem = progmem;
        return Export::makeText(grid_, c.width, settings, Export::Destination::File);
    }

    std::vector<std::uint8_t> stream(const ClientCase& c) const
    {
        return Export::makeStream(grid_, c.width, c.layout);
    }

    // Runs a program; a failure is reported with what it printed.
    Process::Result run(const std::vector<std::string>& words)
    {
        const Process::Result result = Process::run(dir_, words);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(words) << "\n" << result.out << result.err;
        return result;
    }

    // What the program that prints the array and its constants should print.
    std::string printed(const ClientCase& c) const
    {
        return hexOf(stream(c)) + "\n" + std::to_string(c.width / 8 * 8) + " 16\n";
    }

    DotGrid grid_ = GridText::random(2026, 3);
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

constexpr const char* PythonProgram = "import sys\n"
                                      "import pattern\n"
                                      "assert type(pattern.pattern) is bytes\n"
                                      "sys.stdout.write(pattern.pattern.hex().upper() + '\\n%d %d\\n' % "
                                      "(pattern.pattern_WIDTH, pattern.pattern_HEIGHT))\n";

} // namespace

TEST_F(ExportClients, GccBuildsTheCArrayAloneAndIntoAProgram)
{
    FileBytes::write(dir_.file("main.c"), CProgram);
    for (const ClientCase& c : clientCases()) {
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C));
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, c.art));
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c", "-o", "alone.o"});
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "main.c", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.what;
    }
}

TEST_F(ExportClients, GxxBuildsTheCArrayAloneAndIntoAProgram)
{
    FileBytes::write(dir_.file("main.cpp"), CProgram);
    for (const ClientCase& c : clientCases()) {
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C, !c.art));
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, c.art));
        run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "-x", "c++", "-c", "pattern.c", "-o",
             "alone.o"});
        run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "main.cpp", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.what;
    }
}

TEST_F(ExportClients, AvrGccPutsTheProgmemArrayIntoProgramMemory)
{
    for (const ClientCase& c : clientCases()) {
        // Without PROGMEM the array is ordinary data, and still compiles.
        FileBytes::write(dir_.file("plain.c"), text(c, Export::Syntax::C));
        run({TAVIX_AVR_GCC, "-mmcu=atmega2560", "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "plain.c",
             "-o", "plain.o"});
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C, true));
        run({TAVIX_AVR_GCC, "-mmcu=atmega2560", "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c",
             "-o", "pattern.o"});
        run({TAVIX_AVR_OBJCOPY, "-O", "binary", "-j", ".progmem.data", "pattern.o", "progmem.bin"});
        const std::string bytes = FileBytes::read(dir_.file("progmem.bin"));
        EXPECT_EQ(hexOf(std::vector<std::uint8_t>(bytes.begin(), bytes.end())), hexOf(stream(c))) << c.what;
    }
}

TEST_F(ExportClients, Python3GetsTheBytes)
{
    FileBytes::write(dir_.file("check.py"), PythonProgram);
    for (const ClientCase& c : clientCases()) {
        FileBytes::write(dir_.file("pattern.py"), text(c, Export::Syntax::Python));
        EXPECT_EQ(run({TAVIX_PYTHON3, "-B", "check.py"}).out, printed(c)) << c.what;
    }
}

TEST_F(ExportClients, AvraAssemblesTheLinesToTheStream)
{
    for (const ClientCase& c : clientCases())
        for (auto notation : {Export::Notation::Binary, Export::Notation::Hex}) {
            ClientCase inNotation = c;
            inNotation.notation = notation;
            FileBytes::write(dir_.file("pattern.asm"), ".ESEG\r\n" + text(inNotation, Export::Syntax::Asm));
            run({TAVIX_AVRA_PROGRAM, "pattern.asm"});
            const std::vector<int> assembled = IntelHex::dataBytes(FileBytes::read(dir_.file("pattern.eep.hex")));
            const std::vector<std::uint8_t> expected = stream(c);
            EXPECT_EQ(assembled, std::vector<int>(expected.begin(), expected.end()))
                << c.what << (notation == Export::Notation::Hex ? ", hex" : ", binary");
        }
}

// A file named after a keyword gives its array a name the languages take:
// every such name is declared in one C++ program and one Python program.
TEST_F(ExportClients, NamesMadeFromKeywordFileNamesCompileAndRun)
{
    const char* keywordFiles[] = {"int.led", "class.led", "uint8_t.led", "PROGMEM.led",
                                  "lambda.led", "None.led", "while.led", "_Bool.led"};
    std::string cxx = "#include <cstdio>\n";
    std::string python;
    std::string cxxMain = "int main()\n{\n";
    for (const char* file : keywordFiles) {
        Export::Settings settings;
        settings.name = Export::nameFromPath(file);
        settings.syntax = Export::Syntax::C;
        settings.valuesPerLine = Export::defaultValuesPerLine(settings.syntax);
        cxx += Export::makeText(grid_, 8, settings, Export::Destination::File);
        cxxMain += "    std::printf(\"%u\\n\", unsigned(sizeof " + settings.name + "));\n";
        settings.syntax = Export::Syntax::Python;
        python += Export::makeText(grid_, 8, settings, Export::Destination::File);
        python += "assert len(" + settings.name + ") == 16\n";
    }
    FileBytes::write(dir_.file("names.cpp"), cxx + cxxMain + "}\n");
    run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "names.cpp", "-o", "names"});
    EXPECT_EQ(run({"./names"}).out, "16\n16\n16\n16\n16\n16\n16\n16\n");
    FileBytes::write(dir_.file("names.py"), python);
    run({TAVIX_PYTHON3, "names.py"});
}
