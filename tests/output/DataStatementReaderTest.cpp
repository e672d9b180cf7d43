/*
 * Checks how data statements in assembler, C or Python text become byte values, and how those
 * become a pattern of 16 rows. readValues stops at the bytes and the count of skipped lines, and
 * gives an empty list when there are none; readPattern goes on to the grid and also refuses an
 * empty list or a count that is no multiple of 16. The error tests therefore go through
 * readPattern, with errorOf turning the exception into its message. The round trip joins this
 * reader to the export: the same layout and directive must be given to both sides.
 */
#include "output/DataReadError.h"
#include "output/DataStatementReader.h"
#include "output/ExportPresets.h"
#include "output/ExportText.h"
#include "output/NumberLiterals.h"
#include "output/PatternFile.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The message of the error the text raises, or "" when it raises none.
std::string errorOf(std::string_view text)
{
    // Only EDataReadError is turned into text; another exception passes through and fails the test
    // that called.
    try {
        Export::StreamPattern pattern;
        DataStatements::readPattern(text, Export::Layout{}, ".DB", pattern);
    } catch (const EDataReadError& error) {
        return error.message();
    }
    return "";
}

// Also repeats pieces smaller than a line, such as "1," or a single character.
std::string lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

} // namespace

TEST(DataStatementValues, EveryNotation)
{
    struct ValueCase {
        const char* token;
        int value;
    };
    // A token that is no number gives -1, and a value above 255 gives 256, however many digits it
    // has, so a long number cannot overflow. A trailing h makes the token hexadecimal, so "0bh" is
    // 11 and not an empty binary number. Such a token must start with a digit: "0FFh" is 255, but
    // "FFh" is refused since it could be a name.
    const ValueCase cases[] = {
        {"0b10100101", 0xA5}, {"0B11", 3},  {"%1111", 15},  {"$Ff", 255},   {"0x7e", 126}, {"0X10", 16},
        {"0FFh", 255},        {"10H", 16},  {"0bh", 11},    {"200", 200},   {"007", 7},    {"0", 0},
        {"256", 256},         {"$100", 256}, {"0b111111111", 256}, {"99999999999999999999", 256},
        {"", -1},             {"0b", -1},   {"0x", -1},     {"$", -1},      {"%", -1},     {"0b102", -1},
        {"12a", -1},          {"-1", -1},   {"FFh", -1},    {"h", -1},      {"$G0", -1},   {"1 2", -1},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(NumberLiterals::assembler(c.token), c.value) << '"' << c.token << '"';
}

TEST(DataStatementValues, AssemblerLinesWithLabelsCommentsAndSegments)
{
    // Mixes what one source may hold: both kinds of line end, labels, directives in either letter
    // case and with or without the dot. The 6 and 7 stand behind a semicolon and must not be read.
    const std::string text = "; pattern for the sign\r\n"
                             ".CSEG\r\n"
                             "arrow:\t.db\t0b00000001, %10, $03 ;first\r\n"
                             "\r\n"
                             "   DB 4h,5\t; 6, 7\n"
                             "next: .byte 0x08\n";
    EXPECT_EQ(DataStatements::readValues(text, ".DB").bytes, (Bytes{1, 2, 3, 4, 5, 8}));
}

TEST(DataStatementValues, CArrayAfterItsComments)
{
    // Braces in two comments and in the enum come before those of the array, so taking the first
    // brace in the text would read the wrong values. Inside the array 99 and 4 are commented out,
    // and the comma after the last value is allowed.
    const std::string text = "// { not this = {9}\n"
                             "#include <stdint.h>\n"
                             "enum { a_WIDTH = 8, a_HEIGHT = 16 };\n"
                             "/* = { 7 } */\n"
                             "const uint8_t a[] PROGMEM = {\n"
                             "    0x01, 0b10, /* 99, */ 3, // 4,\n"
                             "    0x05,\n"
                             "};\n";
    EXPECT_EQ(DataStatements::readValues(text, ".DB").bytes, (Bytes{1, 2, 3, 5}));
}

TEST(DataStatementValues, PythonBytesAfterItsComments)
{
    // The bytes call in the comment must be passed over, as must the assignment before the real
    // one. The values may stand in a list or in a tuple, and a comma may follow the last one.
    EXPECT_EQ(DataStatements::readValues("# bytes([9])\na_WIDTH = 8\na = bytes([\n    0x01, 2,  # 3\n    0b11\n])\n", ".DB").bytes,
              (Bytes{1, 2, 3}));
    EXPECT_EQ(DataStatements::readValues("a = bytes((1, 2,))", ".DB").bytes, (Bytes{1, 2}));
}

TEST(DataStatementValues, MistakesNameTheirLine)
{
    struct ErrorCase {
        const char* text;
        const char* message;
    };
    // The line named is the one that holds the mistake, except for an unclosed list, where it is
    // the line that opens it. Errors about the whole text, no values or a count that is no
    // multiple of 16, name no line. A comma at the end of a .DB line is a mistake, though C and
    // Python lists may end in one.
    const ErrorCase cases[] = {
        {"\t.DB\t1,2\r\n\t.DB\t3,256\r\n", "2行目: 値「256」が255を超えています"},
        {".DB 1\n.DB 2,,3\n", "2行目: 値のない「,」があります"},
        {".DB 1\n.DB 2,\n", "2行目: 値のない「,」があります"},
        {"const uint8_t a[] = {\n1,\n,\n};", "3行目: 値のない「,」があります"},
        {".DB 1, x\n", "1行目: 「x」は値として読めません"},
        {"1, 2\n", "1行目: 値の前に命令語がありません"},
        {"const uint8_t a[] = {\n 1,\n 0x100 };", "3行目: 値「0x100」が255を超えています"},
        {"const uint8_t a[] = {\n 1,\n 2\n", "1行目: 配列を閉じる「}」がありません"},
        {"a = bytes([1,\n2 3])", "2行目: 「2 3」は値として読めません"},
        {"a = bytes(1)", "1行目: bytes( の後に値の並びがありません"},
        {"a = bytes([1,\n", "1行目: 値の並びが閉じていません"},
        {"", "データ文に値がありません"},
        {"; only a comment\r\n.CSEG\r\n", "データ文に値がありません"},
        {"const uint8_t a[] = {};", "データ文に値がありません"},
        {".DB 1,2,3\n", "値の数 3 が16の倍数ではありません"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

TEST(DataStatementValues, MoreValuesThanTheWidestPatternHoldsAreRefused)
{
    const std::string widest = lines(256, ".DB " + lines(15, "1,") + "1\n");
    EXPECT_EQ(errorOf(widest), "");
    EXPECT_EQ(errorOf(widest + ".DB 1\n"), "257行目: 値が4096個を超えています");
}

TEST(DataStatementValues, SixteenValuesGiveAPatternEightWide)
{
    Export::StreamPattern pattern;
    // Sixteen bytes are one per row in the default layout. $81 lights columns 1 and 8, and
    // 0b11110000 in row 16 lights columns 1 to 4. The rows are read nine wide to show that column
    // 9 stays off.
    DataStatements::readPattern(".DB $81\n" + lines(14, ".DB 0\n") + ".DB 0b11110000\n", Export::Layout{}, ".DB", pattern);
    EXPECT_EQ(pattern.width, 8);
    EXPECT_EQ(GridText::row(pattern.grid, 1, 1, 9), "X......X.");
    EXPECT_EQ(GridText::row(pattern.grid, 2, 1, 9), ".........");
    EXPECT_EQ(GridText::row(pattern.grid, 16, 1, 9), "XXXX.....");
}

// Every syntax written by the export entry and read back, in every layout.
TEST(DataStatementRoundTrip, EverySyntaxAndLayoutGivesBackThePattern)
{
    std::vector<Export::Layout> layouts = {Export::Layout{}};
    for (const Export::Preset& preset : Export::presets())
        layouts.push_back(preset.layout);
    // Sets six fields together, so that reading must undo the steps in an order that fits the
    // writing. A module width of 16 also meets patterns that fill no whole number of modules: 8
    // columns are half a module and 24 are one and a half.
    Export::Layout odd;
    odd.scan = Export::Scan::Columns;
    odd.bitOrder = Export::BitOrder::Lsb;
    odd.halves = Export::Halves::Interleaved;
    odd.invert = true;
    odd.moduleWidth = 16;
    odd.chain = Export::Chain::Last;
    layouts.push_back(odd);

    const DotGrid grid = GridText::random(5);
    for (int width : {8, 24, 2048}) {
        // The random grid may have dots past the exported width, which the text cannot carry, so
        // only the first width columns are copied and the rest stay off.
        DotGrid expected;
        for (int c = 1; c <= width; ++c)
            for (int r = 1; r <= DotGrid::Rows; ++r)
                expected.setCell(c, r, grid.cell(c, r));
        for (const Export::Layout& layout : layouts)
            for (auto syntax : {Export::Syntax::Asm, Export::Syntax::C, Export::Syntax::Python})
                for (auto notation : {Export::Notation::Binary, Export::Notation::Hex})
                    for (bool art : {false, true}) {
                        Export::Settings settings;
                        settings.syntax = syntax;
                        settings.notation = notation;
                        // Seven divides none of the byte counts 16, 48 and 4096, so where lines
                        // are filled by this number the last one is short: 16 values make 7, 7 and
                        // 2.
                        settings.valuesPerLine = 7;
                        settings.layout = layout;
                        settings.art = art;
                        // Ties the mark to art, so that C is tried with and without it while the
                        // other syntaxes keep it off.
                        settings.progmem = syntax == Export::Syntax::C && art;
                        const std::string text =
                            Export::makeText(grid, width, settings, Export::Destination::File);
                        Export::StreamPattern back;
                        // Reading needs the layout used for writing, because the bytes are put
                        // back into columns and rows by it.
                        DataStatements::readPattern(text, layout, settings.directive, back);
                        EXPECT_EQ(back.width, width);
                        EXPECT_TRUE(back.grid == expected)
                            << "width " << width << ", syntax " << int(syntax) << ", notation " << int(notation);
                    }
        for (const Export::Layout& layout : layouts) {
            Export::Settings bin;
            bin.syntax = Export::Syntax::Bin;
            bin.layout = layout;
            const std::string raw = Export::makeText(grid, width, bin, Export::Destination::File);
            Export::StreamPattern back;
            // Raw bytes hold no statements to parse, so they go straight to the step that builds
            // the grid. The conversion to unsigned bytes keeps values from 0x80 up right where
            // char is signed.
            Export::patternFromStream(Bytes(raw.begin(), raw.end()), layout, back);
            EXPECT_TRUE(back.grid == expected) << "bin, width " << width;
        }
        // Stands outside the loop over layouts because it is written with the default one and read
        // by the pattern file reader, which takes no layout.
        Export::Settings led;
        led.syntax = Export::Syntax::Led;
        DotGrid read;
        const PatternReadResult result =
            ReadPatternBytes(Export::makeText(grid, width, led, Export::Destination::File), read);
        EXPECT_EQ(result.width, width);
        EXPECT_TRUE(read == expected) << "led, width " << width;
    }
}

TEST(DataStatementLines, OnlyByteDataDirectivesAreDataAndTheRestIsCounted)
{
    struct LinesCase {
        std::string text;
        std::string directive;
        Bytes values;
        int skipped;
    };
    // The given directive is read in addition to the known ones, with spaces around it and letter
    // case ignored: .DW is data when ".dw" is given and a skipped line otherwise. The whole word
    // must match, so .DBX is not .DB. A label alone on its line counts as skipped, but blank
    // lines, comments and a .DB without values do not.
    const LinesCase cases[] = {
        {".org 0\n.DB 1,2\n", ".DB", {1, 2}, 1},
        {".ORG 0x0100\n.DB 1\n.include \"m8def.inc\"\n", ".DB", {1}, 2},
        {"logo: .DB 1,2\nlogo:\n\tldi r16, 5\n\trjmp logo\n", ".DB", {1, 2}, 3},
        {"logo:.db 3\nlogo DB 4\nC_string DCB 5,6\n", ".DB", {3, 4, 5, 6}, 0},
        {".byte 1\n.Byt 2\ndb 3\ndefb 4\ndc.b 5\n.dc.b 6\nfcb 7\nDCB 8\n", ".DB", {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"DATA 1,2\n.DB 3\n.DW 4\n", "DATA", {1, 2, 3}, 1},
        {"\t .BYTE \t9\n", " .BYTE ", {9}, 0},
        {"\tデータ\t$0A\t;\r\n", "データ", {10}, 0},
        {".DW 1\n", ".dw", {1}, 0},
        {"; comment only\n\n   \t\n.CSEG\n.DB\n", ".DB", {}, 1},
        {".DBX 1\n.DB 2\n", ".DB", {2}, 1},
    };
    for (const LinesCase& c : cases) {
        const DataStatements::Values values = DataStatements::readValues(c.text, c.directive);
        EXPECT_EQ(values.bytes, c.values) << c.text;
        EXPECT_EQ(values.skippedLines, c.skipped) << c.text;
    }
}

TEST(DataStatementLines, SkippedLinesReachTheCaller)
{
    Export::StreamPattern pattern;
    // The 16 data lines do not count; .org and .exit give the 2 that is returned.
    EXPECT_EQ(DataStatements::readPattern(".org 0\n" + lines(16, ".DB 1\n") + ".exit\n", Export::Layout{}, ".DB", pattern), 2);
    EXPECT_EQ(pattern.width, 8);
    EXPECT_EQ(DataStatements::skippedLinesText(2), "データ文でない行を 2 行読み飛ばしました");
}

TEST(DataStatementLanguage, DecidedByCodeNotByComments)
{
    struct LanguageCase {
        std::string text;
        Bytes values;
    };
    // The marks of one language appear in the comments of another, so comments must be set aside
    // by the right rules before the language is settled. A name that only contains bytes, such as
    // mybytes, is no call. C numbers follow C: 010 is octal 8, and 7u is 7 with its suffix.
    const LanguageCase cases[] = {
        // Assembler whose comments look like C or Python.
        {"; table = { 9, 9 }\n.DB 1, 2 ; x = {3}\n", {1, 2}},
        {"; made with bytes([9])\n.DB 1\t; bytes(9)\n", {1}},
        {"; /* = { 9 } */\n.DB 1\n", {1}},
        // Python whose comments look like C, with spaces before the brackets.
        {"# logo = { 9 }\nlogo = bytes ([1, 2])\n", {1, 2}},
        {"logo = bytes\t(\n  [3,  # = {9}\n   4])\n", {3, 4}},
        {"logo = bytes ( (5,) )\n", {5}},
        {"mybytes = 1\nlogo = bytes([6])\n", {6}},
        // C whose comments look like Python or assembler.
        {"// bytes([9])\nconst unsigned char a[] =\n{ 7, /* ; */ 8 };\n", {7, 8}},
        {"#define N 2\nstatic const uint8_t a[N] = {010, 0x10, 0b1, 7u};\n", {8, 16, 1, 7}},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(DataStatements::readValues(c.text, ".DB").bytes, c.values) << c.text;
}

TEST(DataStatementLanguage, WhatTheLanguageDoesNotReadAsAnIntegerIsRefusedByName)
{
    struct ErrorCase {
        std::string text;
        std::string message;
    };
    // The same digits can be good in one language and refused in another: 010 is 8 in C but no
    // number in Python, and 08 is no octal number in C. Characters, signs, sums and True are
    // refused rather than worked out. 0o400 is read, as 256, and so fails on its size instead.
    const ErrorCase cases[] = {
        {"const uint8_t a[] = {1, 'A'};", "1行目: 「'A'」は値として読めません"},
        {"const uint8_t a[] = {\n1,\n-1};", "3行目: 「-1」は値として読めません"},
        {"const uint8_t a[] = {1 + 2};", "1行目: 「1 + 2」は値として読めません"},
        {"const uint8_t a[] = {08};", "1行目: 「08」は値として読めません"},
        {"a = bytes([1, 010])", "1行目: 「010」は値として読めません"},
        {"a = bytes([True])", "1行目: 「True」は値として読めません"},
        {"a = bytes([0o400])", "1行目: 値「0o400」が255を超えています"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

TEST(DataStatementLanguage, ARefusedTokenIsQuotedWithControlsEscapedAndCutOnACharacter)
{
    const std::string longToken = lines(45, "\xE3\x81\x82");  // 45 x "あ"
    struct ErrorCase {
        std::string text;
        std::string message;
    };
    // Control characters and broken UTF-8 bytes are shown as \x and two digits, so the message
    // stays printable text. A CR without LF does not end the line; it belongs to the token. The
    // text with a zero byte is given its length, 11, since a plain literal would end there. The
    // long token has 45 characters of three bytes and is cut after 40 whole characters, not in the
    // middle of one.
    const ErrorCase cases[] = {
        {".DB 1, a\x1b[2Jb\n", "1行目: 「a\\x1B[2Jb」は値として読めません"},
        {".DB 1, a\rb\n", "1行目: 「a\\x0Db」は値として読めません"},
        {std::string(".DB 1, a\0b\n", 11), "1行目: 「a\\x00b」は値として読めません"},
        {".DB 1, a\xE3\x81\n", "1行目: 「a\\xE3\\x81」は値として読めません"},
        {".DB " + longToken + "\n", "1行目: 「" + lines(40, "\xE3\x81\x82") + "…」は値として読めません"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}
