// Runs the built tavix-export with the language and layout options.
#include "output/ExportPresets.h"
#include "output/ExportText.h"
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// Pattern and data files are made in dir_, and run() starts the exporter with that folder, so
// tests pass bare file names. A new fixture object for each test keeps the folders apart.
class FormatProcess : public testing::Test {
protected:
    // Takes the list by value because the program path is inserted in front; the caller's list
    // stays as it was for failure messages.
    Process::Result run(std::vector<std::string> arguments, std::string_view input = {})
    {
        arguments.insert(arguments.begin(), TAVIX_EXPORT);
        return Process::run(dir_, arguments, input);
    }

    std::string savePattern(const std::string& name, const DotGrid& grid, int width)
    {
        SavePatternFile(dir_.file(name), grid, width, "2026/12/16");
        return name;
    }

    TempDir dir_;
};

// Mirrors what the command line yields for a syntax without further options. The count per line
// has to be set from the syntax, since it differs between them: 1 for asm, 16 for c.
Export::Settings settings(Export::Syntax syntax, const std::string& name)
{
    Export::Settings result;
    result.syntax = syntax;
    result.valuesPerLine = Export::defaultValuesPerLine(syntax);
    result.name = name;
    return result;
}

std::string textOf(const DotGrid& grid, int width, const Export::Settings& settings)
{
    return Export::makeText(grid, width, settings, Export::Destination::File);
}

} // namespace

TEST_F(FormatProcess, EachOptionReachesTheExportText)
{
    struct Case {
        std::vector<std::string> arguments;
        Export::Settings settings;
    };
    // No --name is given in this case, so the expected name is the one derived from "sign.v2.led".
    Export::Settings c = settings(Export::Syntax::C, "sign_v2");
    c.notation = Export::Notation::Hex;
    c.progmem = true;
    c.art = true;
    Export::Settings python = settings(Export::Syntax::Python, "banner");
    python.valuesPerLine = 5;
    python.layout = *Export::presetLayout("ssd1306");
    python.layout.invert = true;
    // The name "x" differs from the "sign_v2" that the program derives, so this case and the bin
    // case also show that the name doesn't appear in those two outputs.
    Export::Settings asmColumns = settings(Export::Syntax::Asm, "x");
    asmColumns.layout.scan = Export::Scan::Columns;
    asmColumns.layout.halves = Export::Halves::Interleaved;
    asmColumns.layout.moduleWidth = 8;
    asmColumns.layout.chain = Export::Chain::Last;
    asmColumns.directive = ".byte";
    Export::Settings bin = settings(Export::Syntax::Bin, "x");
    bin.layout = *Export::presetLayout("max7219");
    bin.layout.bitOrder = Export::BitOrder::Lsb;
    const Case cases[] = {
        {{"--syntax", "c", "--hex", "--progmem", "--art"}, c},
        {{"--syntax=python", "--name", "banner", "--per-line", "5", "--preset", "ssd1306", "--invert"}, python},
        {{"--scan", "columns", "--halves", "interleaved", "--module-width", "8", "--chain", "last", "--directive",
          ".byte"},
         asmColumns},
        {{"--syntax", "bin", "--preset", "max7219", "--bit-order", "lsb"}, bin},
    };
    const DotGrid grid = GridText::random(77, 3);
    savePattern("sign.v2.led", grid, 40);
    for (const Case& cs : cases) {
        auto arguments = cs.arguments;
        arguments.push_back("sign.v2.led");
        const Process::Result result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, textOf(grid, 40, cs.settings)) << testing::PrintToString(cs.arguments);
    }
}

// The source file is saved with the fixed date 2026/12/16, so a date merely copied from it would
// not match.
TEST_F(FormatProcess, PatternFileCarriesTodaysDate)
{
    const DotGrid grid = GridText::fromRows({"X.X.X.X. ........ .......X"});
    savePattern("p.led", grid, 24);
    const std::time_t now = std::time(nullptr);
    const Process::Result result = run({"--syntax", "led", "-o", "copy.led", "p.led"});
    const std::tm* local = std::localtime(&now);
    // tm_mon counts from 0, so `< 9` pads January to September, while tm_mday counts from 1 and is
    // padded below 10.
    const std::string today = std::to_string(local->tm_year + 1900) + "/" + (local->tm_mon < 9 ? "0" : "") +
                              std::to_string(local->tm_mon + 1) + "/" + (local->tm_mday < 10 ? "0" : "") +
                              std::to_string(local->tm_mday);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Compares the complete file: the one given row as 24 digits, then rows 2 to 16 written out in
    // full although they are empty.
    EXPECT_EQ(FileBytes::read(dir_.file("copy.led")),
              "Tavix\r\n#Date" + today + "\r\n#X : 24 Y : 16\r\n101010100000000000000001\r\n" +
                  [] {
                      std::string rows;
                      for (int r = 2; r <= 16; ++r)
                          rows += std::string(24, '0') + "\r\n";
                      return rows;
                  }() +
                  "#END\r\n");
}

TEST_F(FormatProcess, DataStatementsReadBackWithTheSameLayout)
{
    const DotGrid grid = GridText::random(5, 2);
    // Keeps the first 48 columns of the random grid, the part that the data statements carry and
    // that can come back.
    DotGrid visible;
    for (int col = 1; col <= 48; ++col)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            visible.setCell(col, r, grid.cell(col, r));
    Export::Settings c = settings(Export::Syntax::C, "old");
    // The writer here and the --preset of both runs must name the same layout, or the bytes would
    // be read back as other dots.
    c.layout = *Export::presetLayout("ht1632c");
    FileBytes::write(dir_.file("old.c"), textOf(grid, 48, c));

    const Process::Result fromFile = run({"--preset", "ht1632c", "--from-data", "old.c", "--syntax", "led"});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    DotGrid read;
    EXPECT_EQ(ReadPatternBytes(fromFile.out, read).width, 48);
    EXPECT_TRUE(read == visible);

    // With asm output the preset works twice: it decodes the incoming data and lays out the new
    // statements, hence the same layout in asmHex. --hex and --per-line shape the output; the data
    // read is still the C text.
    const Process::Result fromInput =
        run({"--preset", "ht1632c", "--hex", "--per-line", "8", "--from-data", "-"}, textOf(grid, 48, c));
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
    Export::Settings asmHex = settings(Export::Syntax::Asm, "x");
    asmHex.notation = Export::Notation::Hex;
    asmHex.valuesPerLine = 8;
    asmHex.layout = c.layout;
    EXPECT_EQ(fromInput.out, textOf(visible, 48, asmHex));
}

TEST_F(FormatProcess, DataThatHoldsNoPatternExitsThreeAndLeavesOutAlone)
{
    FileBytes::write(dir_.file("out.inc"), "previous");
    struct Case {
        std::string data;
        std::string message;
    };
    const Case cases[] = {
        {".DB 1,2,3\r\n", "値の数 3 が16の倍数ではありません"},
        {".DB 1\r\n.DB 300\r\n", "2行目: 値「300」が255を超えています"},
        {"", "データ文に値がありません"},
    };
    for (const Case& c : cases) {
        FileBytes::write(dir_.file("old.asm"), c.data);
        const Process::Result result = run({"-o", "out.inc", "--from-data", "old.asm"});
        EXPECT_EQ(result.exitCode, 3) << c.data;
        EXPECT_EQ(result.err, "tavix-export: old.asm: " + c.message + "\n");
    }
    EXPECT_EQ(FileBytes::read(dir_.file("out.inc")), "previous");
    const Process::Result missing = run({"--from-data", "missing.asm"});
    // A file that can't be opened is an I/O error, exit 1, as opposed to exit 3 for a file whose
    // content is unusable.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.asm"), std::string::npos);
}

TEST_F(FormatProcess, BadValuesExitTwoWithTheUsage)
{
    savePattern("p.led", DotGrid{}, 8);
    // d.asm is not created here, yet the result is 2 and not 1: the two inputs are refused before
    // a file is opened.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--syntax", "java", "p.led"},
             {"--module-width", "10", "p.led"},
             {"--preset", "ws2812", "p.led"},
             {"--name", "9lives", "p.led"},
             {"--from-data", "d.asm", "p.led"},
             {"--progmem", "p.led"}}) {
        const Process::Result result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find("Usage: tavix-export"), std::string::npos);
        // After a mistake the usage goes to standard error, so a redirected export doesn't end up
        // with help text in it.
        EXPECT_EQ(result.out, "");
    }
}
