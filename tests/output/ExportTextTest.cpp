// Every syntax of the one export entry on a small pattern, written out by
// hand: W = 8, row 1 "X......X" (0x81) and row 16 "XXXX...." (0xF0).
#include "output/DataText.h"
#include "output/ExportName.h"
#include "output/ExportText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Export::Destination;
using Export::Notation;
using Export::Settings;
using Export::Syntax;

DotGrid small()
{
    DotGrid grid;
    GridText::setRow(grid, 1, "X......X");
    GridText::setRow(grid, 16, "XXXX....");
    return grid;
}

// The name is always set, because the C and Python texts write it into the file and a bad one is
// refused.
Settings settingsFor(Syntax syntax, Notation notation, int perLine)
{
    Settings settings;
    settings.syntax = syntax;
    settings.notation = notation;
    settings.valuesPerLine = perLine;
    settings.name = "logo";
    return settings;
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// With the default arguments the pattern is 8 wide, so its stream is 16 bytes: 0x81, fourteen
// zeros and 0xF0. The expected texts below rest on these.
std::string fileText(const Settings& settings, const DotGrid& grid = small(), int width = 8)
{
    return Export::makeText(grid, width, settings, Destination::File);
}

} // namespace

TEST(ExportText, DefaultsAreThePanelsExportsByteForByte)
{
    const DotGrid grid = GridText::random(3);
    for (int width : {8, 13, 24, 2048}) {
        // Left as constructed, so this also fixes the default settings: assembler lines in binary
        // with the directive .DB, in the row scan.
        Settings binary;
        std::string expected;
        MakeBinaryText(expected, grid, width, ".DB");
        EXPECT_EQ(fileText(binary, grid, width), expected + "\r\n") << width;
        EXPECT_EQ(Export::makeText(grid, width, binary, Destination::Clipboard), expected) << width;
        for (int perLine : {1, 5, 16}) {
            Settings hex = binary;
            hex.notation = Notation::Hex;
            hex.valuesPerLine = perLine;
            hex.directive = "db";
            // The string still holds the binary text of this width or the hex text of the round
            // before.
            expected.clear();
            MakeHexText(expected, grid, width, "db", perLine);
            EXPECT_EQ(fileText(hex, grid, width), expected + "\r\n") << width << " " << perLine;
        }
    }
}

// The C text ends its lines with a bare LF and has no extra line end for a file, so file and
// clipboard get the same bytes. All 16 values fit on one line, and the last has no comma after it.
TEST(ExportText, CArrayInHex)
{
    const std::string expected = "#include <stdint.h>\n"
                                 "\n"
                                 "enum { logo_WIDTH = 8, logo_HEIGHT = 16 };\n"
                                 "\n"
                                 "const uint8_t logo[] = {\n"
                                 "    0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, "
                                 "0x00, 0x00, 0xF0\n"
                                 "};\n";
    EXPECT_EQ(fileText(settingsFor(Syntax::C, Notation::Hex, 16)), expected);
    EXPECT_EQ(Export::makeText(small(), 8, settingsFor(Syntax::C, Notation::Hex, 16), Destination::Clipboard),
              expected);
}

TEST(ExportText, CArrayInProgramMemoryWithItsArt)
{
    // Ten values a line split the 16 bytes into 10 and 6; a full line keeps its comma at the end.
    // The drawing comes before the includes, one comment line for each of the 16 rows. PROGMEM is
    // defined as nothing where the AVR header is not there to define it, so that the array
    // compiles elsewhere.
    Settings settings = settingsFor(Syntax::C, Notation::Hex, 10);
    settings.progmem = true;
    settings.art = true;
    const std::string expected = "// #......#\n" + repeated("// ........\n", 14) +
                                 "// ####....\n"
                                 "#include <stdint.h>\n"
                                 "#ifdef __AVR__\n"
                                 "#include <avr/pgmspace.h>\n"
                                 "#elif !defined(PROGMEM)\n"
                                 "#define PROGMEM\n"
                                 "#endif\n"
                                 "\n"
                                 "enum { logo_WIDTH = 8, logo_HEIGHT = 16 };\n"
                                 "\n"
                                 "const uint8_t logo[] PROGMEM = {\n"
                                 "    0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,\n"
                                 "    0x00, 0x00, 0x00, 0x00, 0x00, 0xF0\n"
                                 "};\n";
    EXPECT_EQ(fileText(settings), expected);
}

// The values per line count here for binary too: 16 bytes at 8 a line make two lines. The
// assembler's binary row scan ignores that setting.
TEST(ExportText, PythonBytesInBinary)
{
    const std::string expected = "logo_WIDTH = 8\n"
                                 "logo_HEIGHT = 16\n"
                                 "logo = bytes([\n"
                                 "    0b10000001" + repeated(", 0b00000000", 7) + ",\n" +
                                 "    " + repeated("0b00000000, ", 7) + "0b11110000\n"
                                 "])\n";
    EXPECT_EQ(fileText(settingsFor(Syntax::Python, Notation::Binary, 8)), expected);
}

TEST(ExportText, PythonArtUsesHashComments)
{
    Settings settings = settingsFor(Syntax::Python, Notation::Hex, 16);
    settings.art = true;
    const std::string text = fileText(settings);
    // 24 characters are two drawing lines of 11, line end included, and the "# " that opens the
    // third.
    EXPECT_EQ(text.substr(0, 24), "# #......#\n# ........\n# ");
    // The last drawn row is followed directly by the first assignment, with no empty line between.
    EXPECT_NE(text.find("# ####....\nlogo_WIDTH = 8\n"), std::string::npos);
}

TEST(ExportText, AssemblerLinesOfTheColumnScan)
{
    Settings settings;
    settings.layout.scan = Export::Scan::Columns;
    settings.layout.halves = Export::Halves::Interleaved;
    // Interleaved puts both bytes of a column on one line, so there are eight lines. Column 1 has
    // rows 1 and 16 on, columns 2 to 4 only row 16, and column 8 only row 1.
    const std::string expected = "\t.DB\t0b10000000,0b00000001\t;\r\n" +
                                 repeated("\t.DB\t0b00000000,0b00000001\t;\r\n", 3) +
                                 repeated("\t.DB\t0b00000000,0b00000000\t;\r\n", 3) +
                                 "\t.DB\t0b10000000,0b00000000\t;\r\n\r\n";
    EXPECT_EQ(fileText(settings), expected);

    settings.layout.halves = Export::Halves::Split;
    // Split writes one byte a line: the upper halves of columns 1 to 8 first, then the lower
    // halves, of which the first four hold row 16 as 0b00000001.
    const std::string split = "\t.DB\t0b10000000\t;\r\n" + repeated("\t.DB\t0b00000000\t;\r\n", 6) +
                              "\t.DB\t0b10000000\t;\r\n" + repeated("\t.DB\t0b00000001\t;\r\n", 4) +
                              repeated("\t.DB\t0b00000000\t;\r\n", 4) + "\r\n";
    EXPECT_EQ(fileText(settings), split);
}

TEST(ExportText, AssemblerArtAndHexRemainder)
{
    Settings settings;
    settings.notation = Notation::Hex;
    settings.valuesPerLine = 6;
    settings.art = true;
    // 16 values at 6 a line leave a last line of 4, which is not padded. In assembler the drawing
    // uses ";" and CR LF like the data lines.
    const std::string expected = "; #......#\r\n" + repeated("; ........\r\n", 14) + "; ####....\r\n" +
                                 "\t.DB\t$81,$00,$00,$00,$00,$00\t;\r\n" + "\t.DB\t$00,$00,$00,$00,$00,$00\t;\r\n" +
                                 "\t.DB\t$00,$00,$00,$F0\t;\r\n" + "\r\n";
    EXPECT_EQ(fileText(settings), expected);
    // The clipboard text is the file's without the final CR LF, which is two characters.
    EXPECT_EQ(Export::makeText(small(), 8, settings, Destination::Clipboard),
              expected.substr(0, expected.size() - 2));
}

TEST(ExportText, RawBytesAreTheStreamAlone)
{
    Settings settings;
    settings.syntax = Syntax::Bin;
    settings.layout.invert = true;
    // Inverting turns 0x81 into 0x7E, 0x00 into 0xFF and 0xF0 into 0x0F. The file is exactly these
    // 16 bytes, with no line end added.
    EXPECT_EQ(fileText(settings), "\x7E" + std::string(14, '\xFF') + "\x0F");
    EXPECT_THROW(Export::makeText(small(), 8, settings, Destination::Clipboard), std::invalid_argument);
}

TEST(ExportText, APngIsNoText)
{
    Settings settings;
    settings.syntax = Syntax::Png;
    // Unlike the raw bytes, which makeText returns for a file, a PNG is refused for both
    // destinations.
    EXPECT_THROW(fileText(settings), std::invalid_argument);
    EXPECT_THROW(Export::makeText(small(), 8, settings, Destination::Clipboard), std::invalid_argument);
}

TEST(ExportText, PatternFileAsSaveWritesIt)
{
    Settings settings;
    settings.syntax = Syntax::Led;
    // The date comes from the settings, so the expected text does not change from day to day.
    settings.dateText = "2026/12/16";
    const std::string expected = "Tavix\r\n#Date2026/12/16\r\n#X : 16 Y : 16\r\n1000000100000001\r\n" +
                                 repeated("0000000000000000\r\n", 14) + "1111000000000000\r\n#END\r\n";
    DotGrid grid = small();
    // Column 16 is lit to show that the row is written over the full width: row 1 gets its last 1
    // from this dot.
    grid.setCell(16, 1, true);
    EXPECT_EQ(fileText(settings, grid, 16), expected);
}

TEST(ExportText, SettingsOutOfRangeAreRefused)
{
    // Each of the three has one value out of range and is otherwise valid, so a throw can only
    // come from that value.
    Settings perLine = settingsFor(Syntax::C, Notation::Hex, 17);
    Settings module = settingsFor(Syntax::Asm, Notation::Hex, 1);
    module.layout.moduleWidth = 12;
    Settings name = settingsFor(Syntax::Python, Notation::Hex, 1);
    name.name = "2logo";
    for (const Settings& settings : {perLine, module, name})
        EXPECT_THROW(fileText(settings), std::invalid_argument);
    // The assembler text does not contain the name, so the same "2logo" that Python refuses is
    // accepted here.
    name.syntax = Syntax::Asm;
    EXPECT_NO_THROW(fileText(name));
}

TEST(ExportSettings, AModuleIsAPositiveMultipleOfEightUpToTheWidestPattern)
{
    // Zero is no module width here, although a layout may carry it to mean no division into
    // modules. 2056 is a multiple of eight but wider than the widest pattern.
    const std::pair<int, bool> cases[] = {{-8, false}, {0, false}, {1, false},    {7, false},
                                          {8, true},   {12, false}, {16, true},  {2040, true},
                                          {2048, true}, {2049, false}, {2056, false}};
    for (auto [columns, module] : cases)
        EXPECT_EQ(Export::isModuleWidth(columns), module) << columns;
}

TEST(ExportName, IdentifiersFromFileNames)
{
    struct NameCase {
        const char* path;
        const char* name;
    };
    // Only the last extension is dropped and the dots left become "_", so "logo.v2.led" gives
    // "logo_v2". A leading dot starts no extension, which is why ".led" gives "_led". Where
    // nothing usable remains, as for "dir/", the name is "pattern". Keywords are matched with
    // their case, so "Int" stays.
    const NameCase cases[] = {
        {"logo.led", "logo"},       {"art/logo.v2.led", "logo_v2"}, {"/a.b/arrow", "arrow"},
        {"2x.led", "_2x"},          {"my-sign 1.led", "my_sign_1"}, {"-", "pattern"},
        {"dir/", "pattern"},        {".led", "_led"},              {"\xE7\x9F\xA2.led", "_"},
        // Keywords and the C text's own names get a "_" after them.
        {"int.led", "int_"},        {"art/class.v1.led", "class_v1"}, {"lambda.led", "lambda_"},
        {"None.led", "None_"},      {"uint8_t.led", "uint8_t_"},    {"Int.led", "Int"},
        // Reserved identifiers lose what makes them reserved; names of the
        // included headers, also as NAME_WIDTH, get a "_".
        {"a__b.led", "a_b"},        {"__init__.py", "_init_"},      {"_Logo.led", "Logo"},
        {"__debug__.led", "_debug_"}, {"SIZE.led", "SIZE_"},        {"INT8.led", "INT8_"},
        {"UINT8_MAX.led", "UINT8_MAX_"}, {"typeof.led", "typeof_"}, {"main.c", "main_"},
        {"PORTB.led", "PORTB_"},    {"linux.led", "linux_"},        {"_Pragma.led", "Pragma"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Export::nameFromPath(c.path), c.name) << c.path;
}

TEST(ExportName, WhatCountsAsAnIdentifier)
{
    for (const char* good : {"a", "_", "logo_v2", "A9", "_2x"})
        EXPECT_TRUE(Export::isIdentifier(good)) << good;
    // The check takes no syntax, so a word that only one language reserves is refused for all:
    // "def" is fine in C but not in Python. "SIZE" is refused because the C text would declare
    // SIZE_WIDTH, a name that stdint.h may define as a macro. A double underscore is refused
    // anywhere in the name, as in "a__b".
    for (const char* bad : {"", "2x", "a-b", "a b", "a.b", "\xE7\x9F\xA2", "int", "while", "def",
                             "None", "_Bool", "PROGMEM", "uint8_t", "typeof", "typeof_unqual", "UINT8_MAX",
                             "INT8_MAX", "_Pragma", "__func__", "__attribute__", "_Float16", "SIZE", "INT8",
                             "PTRDIFF", "__debug__", "a__b", "main", "PORTB", "linux", "memcpy_P", "int8_t"})
        EXPECT_FALSE(Export::isIdentifier(bad)) << bad;
}
