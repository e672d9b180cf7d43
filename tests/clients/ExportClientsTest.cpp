// Each export syntax read by the program that reads it in real use: the C
// array built into programs by gcc (C11) and g++ (C++17) with -Werror and
// into program memory by avr-gcc, the Python text run by python3 and the
// assembler lines assembled by avra. What each of them makes of the text
// is compared with the stream, for every preset at W = 8, 24 and 2048.
#include "ClientFolder.h"
#include "output/DataReadError.h"
#include "output/DataStatementReader.h"
#include "output/ExportName.h"
#include "output/ExportPresets.h"
#include "output/ExportStream.h"
#include "output/ExportText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One export to try. Width and layout decide the bytes, notation and art only how the text looks,
// and `what` names the case in failure messages.
struct ClientCase {
    std::string what;
    int width;
    Export::Layout layout;
    Export::Notation notation;
    // The gcc and g++ tests also pick from this flag which of their texts carry PROGMEM.
    bool art;
};

// Crosses the three widths with the default layout and every preset. Notation and art are not
// crossed as well but take turns, so a syntax test that runs the list once sees both without
// doubling its compiler runs.
std::vector<ClientCase> clientCases()
{
    std::vector<std::pair<std::string, Export::Layout>> layouts = {{"defaults", Export::Layout{}}};
    for (const Export::Preset& preset : Export::presets())
        layouts.emplace_back(std::string(preset.name), preset.layout);
    std::vector<ClientCase> cases;
    for (int width : {8, 24, 2048})
        for (const auto& [name, layout] : layouts) {
            // The number of cases so far picks the variant: case 0 is binary without art, case 1
            // hex with art, case 2 binary again.
            const bool odd = cases.size() % 2 == 1;
            cases.push_back({name + ", W = " + std::to_string(width), width, layout,
                             odd ? Export::Notation::Hex : Export::Notation::Binary, odd});
        }
    return cases;
}

// text() and stream() start from the same grid, width and layout. The text goes through a real
// compiler, interpreter or assembler, and the stream gives the bytes that must come out.
class ExportClients : public ClientFolder {
protected:
    std::string text(const ClientCase& c, Export::Syntax syntax, bool progmem = false) const
    {
        Export::Settings settings;
        settings.syntax = syntax;
        settings.notation = c.notation;
        // Five values do not divide the stream evenly: the 16 bytes of a W = 8 export with the
        // default layout make lines of 5, 5, 5 and 1. An odd count would not fill whole words of
        // flash, but assembled() places the lines in EEPROM, which is addressed by the byte.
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

    // What the program that prints the array and its constants should print.
    std::string printed(const ClientCase& c) const
    {
        // Rounding down to whole groups of 8 columns leaves 8, 24 and 2048 as they are. The result
        // is compared as one string, so case, spaces and line breaks must match the output of
        // CProgram and PythonProgram exactly.
        return hexOf(stream(c)) + "\n" + std::to_string(c.width / 8 * 8) + " 16\n";
    }

    DotGrid grid_ = GridText::random(2026, 3);
};

} // namespace

TEST_F(ExportClients, GccBuildsTheCArrayAloneAndIntoAProgram)
{
    // The main program is the same for every case. Only pattern.h changes under it, so the program
    // has to be rebuilt before each run.
    FileBytes::write(dir_.file("main.c"), CProgram);
    for (const ClientCase& c : clientCases()) {
        FileBytes::write(dir_.file("pattern.c"), text(c, Export::Syntax::C));
        // The art cases put PROGMEM into the header, which a compiler for the host must accept
        // too.
        FileBytes::write(dir_.file("pattern.h"), text(c, Export::Syntax::C, c.art));
        // Compiled alone, the text cannot lean on the headers that main.c includes ahead of
        // pattern.h.
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c", "-o", "alone.o"});
        run({TAVIX_HOST_GCC, "-std=c11", "-Wall", "-Wextra", "-Werror", "main.c", "-o", "program"});
        EXPECT_EQ(run({"./program"}).out, printed(c)) << c.what;
    }
}

TEST_F(ExportClients, GxxBuildsTheCArrayAloneAndIntoAProgram)
{
    FileBytes::write(dir_.file("main.cpp"), CProgram);
    for (const ClientCase& c : clientCases()) {
        // The two files take opposite PROGMEM settings, so g++ compiles both forms of the array in
        // every case.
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
        // progmemHex() copies out only the .progmem.data section, so an array that ended up in
        // ordinary data would be missing from the result.
        EXPECT_EQ(progmemHex(text(c, Export::Syntax::C, true), "atmega2560"), hexOf(stream(c))) << c.what;
    }
}

TEST_F(ExportClients, Python3GetsTheBytes)
{
    FileBytes::write(dir_.file("check.py"), PythonProgram);
    for (const ClientCase& c : clientCases()) {
        FileBytes::write(dir_.file("pattern.py"), text(c, Export::Syntax::Python));
        // Every case rewrites pattern.py under the same name. Python checks cached bytecode by the
        // source's time in seconds and its size, so without -B a quick rewrite of equal length
        // could import the previous case's bytes.
        EXPECT_EQ(run({TAVIX_PYTHON3, "-B", "check.py"}).out, printed(c)) << c.what;
    }
}

TEST_F(ExportClients, AvraAssemblesTheLinesToTheStream)
{
    for (const ClientCase& c : clientCases())
        for (auto notation : {Export::Notation::Binary, Export::Notation::Hex}) {
            // Each case comes with one notation, so a copy is switched to try both. The expected
            // stream is the same for the two, as notation changes only the text.
            ClientCase inNotation = c;
            inNotation.notation = notation;
            EXPECT_EQ(assembled(text(inNotation, Export::Syntax::Asm)), stream(c))
                << c.what << (notation == Export::Notation::Hex ? ", hex" : ", binary");
        }
}

// A file named after a keyword gives its array a name the languages take:
// every such name is declared in one C++ program and one Python program.
TEST_F(ExportClients, NamesMadeFromKeywordFileNamesCompileAndRun)
{
    const char* keywordFiles[] = {"int.led", "class.led", "uint8_t.led", "PROGMEM.led",
                                  "lambda.led", "None.led", "while.led", "_Bool.led"};
    // Arrays belong at file scope and the printf lines inside main, so the two are gathered apart
    // and joined when names.cpp is written. With all arrays in one program, two file names that
    // gave the same identifier would clash as a redefinition.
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
        // Only the syntax changes here, so Python is tested with the very name that the C++
        // program declares.
        settings.syntax = Export::Syntax::Python;
        python += Export::makeText(grid_, 8, settings, Export::Destination::File);
        // 8 columns of 16 dots are 128 bits, hence 16 bytes.
        python += "assert len(" + settings.name + ") == 16\n";
    }
    FileBytes::write(dir_.file("names.cpp"), cxx + cxxMain + "}\n");
    run({TAVIX_HOST_GXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "names.cpp", "-o", "names"});
    // One line for each entry of keywordFiles; a file added there needs another 16 here.
    EXPECT_EQ(run({"./names"}).out, "16\n16\n16\n16\n16\n16\n16\n16\n");
    FileBytes::write(dir_.file("names.py"), python);
    run({TAVIX_PYTHON3, "names.py"});
}

// Names that once got through and broke a compiler: keywords of C23,
// reserved identifiers, macros of <stdint.h> (also as NAME_WIDTH) and of
// avr-libc, Python's __debug__, and main. Made from file names, every one
// must give a text that each client builds; given as --name, every one is
// refused.
TEST_F(ExportClients, NamesThatOnceBrokeACompilerAreMadeGood)
{
    const char* risky[] = {"typeof", "UINT8_MAX", "INT8_MAX", "_Pragma", "__func__", "__attribute__", "_Float16",
                           "SIZE", "INT8", "PTRDIFF", "WCHAR", "__debug__", "linux", "unix", "main", "PORTB",
                           "SREG", "int8_t", "memcpy_P", "typeof_unqual", "UINT8", "INTMAX", "a__b", "_Logo",
                           "SIG_ATOMIC", "PGM_P"};
    std::string c = "#include <stdio.h>\n";
    std::string avr;
    std::string python;
    std::string printing;
    for (const char* word : risky) {
        EXPECT_FALSE(Export::isIdentifier(word)) << word;
        Export::Settings settings;
        // The folder and the extension are part of the input, and neither the slash nor the dot
        // may survive in an identifier.
        settings.name = Export::nameFromPath(std::string("art/") + word + ".led");
        EXPECT_TRUE(Export::isIdentifier(settings.name)) << settings.name;
        settings.syntax = Export::Syntax::C;
        settings.valuesPerLine = Export::defaultValuesPerLine(settings.syntax);
        c += Export::makeText(grid_, 8, settings, Export::Destination::File);
        // The same settings give the AVR text once PROGMEM is on. The plain C text must be made
        // before this line.
        settings.progmem = true;
        avr += Export::makeText(grid_, 8, settings, Export::Destination::File);
        // Using the _WIDTH constant as well catches names that are harmless alone: SIZE would give
        // SIZE_WIDTH, which C23's <stdint.h> defines as a macro.
        printing += "    printf(\"%d %d\\n\", (int)sizeof " + settings.name + ", (int)" + settings.name + "_WIDTH);\n";
        settings.syntax = Export::Syntax::Python;
        python += Export::makeText(grid_, 8, settings, Export::Destination::File);
        python += "assert len(" + settings.name + ") == 16 and " + settings.name + "_WIDTH == 8\n";
    }
    FileBytes::write(dir_.file("names.c"), c + "int main(void)\n{\n" + printing + "    return 0;\n}\n");
    std::string expected;
    // Built from the length of the list, so a new risky word needs no change here.
    for (std::size_t i = 0; i < std::size(risky); ++i)
        expected += "16 8\n";
    // The standards reserve different words: c2x makes typeof a keyword, while on Linux the gnu
    // dialects predefine linux and unix as macros.
    for (const char* standard : {"-std=c11", "-std=c2x", "-std=gnu17"}) {
        run({TAVIX_HOST_GCC, standard, "-Wall", "-Wextra", "-Werror", "names.c", "-o", "names"});
        EXPECT_EQ(run({"./names"}).out, expected) << standard;
    }
    run({TAVIX_HOST_GXX, "-std=c++20", "-Wall", "-Wextra", "-Werror", "-x", "c++", "names.c", "-o", "names"});
    EXPECT_EQ(run({"./names"}).out, expected);
    FileBytes::write(dir_.file("avr.c"), avr);
    // Register macros differ between devices, so the names are tried on three of them. The text
    // has no main and is compiled only to an object file.
    for (const char* mcu : {"-mmcu=atmega328p", "-mmcu=atmega2560", "-mmcu=attiny85"})
        run({TAVIX_AVR_GCC, mcu, "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "avr.c", "-o", "avr.o"});
    FileBytes::write(dir_.file("names.py"), python);
    run({TAVIX_PYTHON3, "names.py"});
}

// The integer literals of a C array and of a Python bytes() call, read by
// the data reader and by the compiler or interpreter from the same text.
TEST_F(ExportClients, TheDataReaderReadsLiteralsAsGccAndPython3Do)
{
    // Every value fits a byte. A leading 0 means octal, also across a digit separator: 010 is 8,
    // 0'17 is 15 and 1'0 is 10. The separators need the c2x mode used below.
    const std::string cValues = "010, 011, 0377, 0x1F, 0XfFu, 0b101, 7ul, 7LLU, 0, 00, 1'0, 0'17, 255";
    FileBytes::write(dir_.file("literals.c"), "#include <stdio.h>\n"
                                              "const unsigned char a[] = {" + cValues + "};\n"
                                              "int main(void)\n{\n"
                                              "    for (unsigned i = 0; i < sizeof a; ++i)\n"
                                              "        printf(\"%u \", (unsigned)a[i]);\n"
                                              "    return 0;\n}\n");
    run({TAVIX_HOST_GCC, "-std=c2x", "-Wall", "-Werror", "literals.c", "-o", "literals"});
    // Python writes octal with 0o, so 0o17 is 15, and allows underscores after a prefix: 0x_ff is
    // 255. A row of zeros such as 00 is still valid. The space in "bytes (" below is legal Python
    // that the reader has to accept too.
    const std::string pythonValues = "0o17, 0O377, 0x_ff, 0X1F, 0b1_0, 0B11, 1_0, 2_5_5, 0, 00, 0_0, 9";
    const std::string pythonText = "a = bytes ([" + pythonValues + "])\n";
    // Ends with a space and no line break, as the C program's output and the string built from the
    // reader's values do.
    FileBytes::write(dir_.file("literals.py"), pythonText + "print(' '.join(str(v) for v in a), end=' ')\n");
    struct LiteralCase {
        std::string text;
        std::string printed;
    };
    const LiteralCase cases[] = {
        {"const unsigned char a[] = {" + cValues + "};\n", run({"./literals"}).out},
        {pythonText, run({TAVIX_PYTHON3, "literals.py"}).out},
    };
    for (const LiteralCase& c : cases) {
        std::string read;
        for (const std::uint8_t value : DataStatements::readValues(c.text, ".DB").bytes)
            read += std::to_string(value) + " ";
        EXPECT_EQ(read, c.printed) << c.text;
    }
    // What the compilers refuse, the reader refuses too.
    FileBytes::write(dir_.file("bad.c"), "const unsigned char a[] = {08};\n");
    // Process::run is called directly because the fixture's run() would report the expected
    // failure as an error. 08 is refused since 8 is no octal digit, and 010 since Python allows no
    // leading zero before a nonzero decimal.
    EXPECT_NE(Process::run(dir_, {TAVIX_HOST_GCC, "-std=c2x", "-c", "bad.c", "-o", "bad.o"}).exitCode, 0);
    FileBytes::write(dir_.file("bad.py"), "a = bytes([010])\n");
    EXPECT_NE(Process::run(dir_, {TAVIX_PYTHON3, "bad.py"}).exitCode, 0);
    for (const char* text : {"const unsigned char a[] = {08};", "a = bytes([010])"})
        EXPECT_THROW(DataStatements::readValues(text, ".DB"), EDataReadError) << text;
}
