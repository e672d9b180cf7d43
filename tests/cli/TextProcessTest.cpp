// Runs the built tavix-export with --text, --font and --spacing.
#include "output/ExportText.h"
#include "output/PatternFile.h"
#include "support/FixtureFonts.h"
#include "support/GridText.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the exporter on texts and compares what it writes with grids built here from known fixture
// glyphs. gridOf lays the glyphs out and panelText turns the grid into the expected output by
// calling the export code directly; runs that write a .led file are checked by loading it back.
// Other tests use fonts installed on the system, where only widths, warnings or a rough count of
// lit dots are checked. Each test works in its own temporary directory, so input files must be
// written there before the run that names them.
class TextProcess : public testing::Test {
protected:
    Process::Result run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), TAVIX_EXPORT);
        return Process::run(dir_, arguments);
    }

    static std::vector<std::string> withFixtureFont(std::vector<std::string> arguments)
    {
        // The font goes at the end, so the arguments passed in must be complete: a trailing option
        // without its value would swallow "--font".
        arguments.insert(arguments.end(), {"--font", FixtureFonts::path("glyphs.hex")});
        return arguments;
    }

    TempDir dir_;
};

// A grid holding the glyphs of the fixture font side by side from column
// 1, each followed by gap empty columns but the last.
DotGrid gridOf(const std::vector<const FixtureFonts::Rows*>& glyphs, int gap)
{
    DotGrid grid;
    // Rows count from 1 in the grid but from 0 in a glyph, hence r - 1. The gap is put before each
    // glyph except the first, which leaves no empty columns after the last.
    for (int r = 1; r <= 16; ++r) {
        std::string row;
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            row += (i > 0 ? std::string(std::size_t(gap), '.') : "") + (*glyphs[i])[std::size_t(r - 1)];
        GridText::setRow(grid, r, row);
    }
    return grid;
}

// The default settings stand for a run without format options. The width is passed separately
// because the grid doesn't tell how many empty columns follow its last lit dot.
std::string panelText(const DotGrid& grid, int width, Export::Settings settings = {})
{
    return Export::makeText(grid, width, settings, Export::Destination::File);
}

TEST_F(TextProcess, TheTextIsThePatternFromColumnOneAsWideAsItsColumnsRoundedUp)
{
    using FixtureFonts::HiraganaA;
    using FixtureFonts::LetterA;
    using FixtureFonts::LetterI;
    const struct {
        std::vector<std::string> arguments;
        DotGrid grid;
        int width;
    } cases[] = {
        {{"--text", "AI"}, gridOf({&LetterA, &LetterI}, 0), 16},
        {{"--text", "A\xE3\x81\x82I", "--spacing", "3"}, gridOf({&LetterA, &HiraganaA, &LetterI}, 3), 40},
        {{"--spacing=16", "--text=II"}, gridOf({&LetterI, &LetterI}, 16), 32},
        {{"--text", ""}, DotGrid{}, 8},
    };
    for (const auto& c : cases) {
        const auto result = run(withFixtureFont(c.arguments));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, panelText(c.grid, c.width)) << c.arguments[1];
    }
}

TEST_F(TextProcess, EverySyntaxAndLayoutApplies)
{
    // One grid serves all three syntaxes: 16 + 1 + 8 = 25 columns, rounded up to 32.
    const DotGrid grid = gridOf({&FixtureFonts::HiraganaA, &FixtureFonts::LetterA}, 1);
    Export::Settings c;
    c.syntax = Export::Syntax::C;
    // No run below passes a number of values per line, so the 16 set here and for Python is what
    // those syntaxes must use by default.
    c.valuesPerLine = 16;
    c.name = "welcome";
    c.notation = Export::Notation::Hex;
    Export::Settings columns;
    columns.syntax = Export::Syntax::Python;
    columns.valuesPerLine = 16;
    columns.layout.scan = Export::Scan::Columns;
    columns.layout.invert = true;
    const auto forC = run(withFixtureFont({"--text", "\xE3\x81\x82" "A", "--spacing", "1", "--syntax", "c", "--hex",
                                           "--name", "welcome"}));
    EXPECT_EQ(forC.exitCode, 0) << forC.err;
    EXPECT_EQ(forC.out, panelText(grid, 32, c));
    const auto forPython = run(withFixtureFont({"--text", "\xE3\x81\x82" "A", "--spacing", "1", "--syntax", "python",
                                                "--scan", "columns", "--invert"}));
    EXPECT_EQ(forPython.exitCode, 0) << forPython.err;
    EXPECT_EQ(forPython.out, panelText(grid, 32, columns));

    const auto led = run(withFixtureFont({"--text", "\xE3\x81\x82" "A", "--spacing", "1", "--syntax", "led", "-o",
                                          "welcome.led"}));
    ASSERT_EQ(led.exitCode, 0) << led.err;
    // Loading the file back checks the dots and the width separately, since the grid comparison
    // alone would not notice wrong padding.
    DotGrid loaded;
    const PatternReadResult read = LoadPatternFile(dir_.file("welcome.led"), loaded);
    EXPECT_EQ(read.status, PatternReadStatus::Loaded);
    EXPECT_EQ(read.width, 32);
    EXPECT_EQ(loaded, grid);
}

TEST_F(TextProcess, MissingCharactersAreAWarningAndTheExportGoesOn)
{
    const auto result = run(withFixtureFont({"--text", "AZ\xE2\x82\xAC" "Z"}));
    EXPECT_EQ(result.exitCode, 0);
    // Only A is drawn, but the width is 32 where A alone would give 8: the three missing
    // characters keep their room as blank columns.
    EXPECT_EQ(result.out, panelText(gridOf({&FixtureFonts::LetterA}, 0), 32));
    EXPECT_NE(result.err.find("warning"), std::string::npos) << result.err;
    // Z is missing twice but listed once, in order of first appearance; the semicolon right after
    // the euro sign shows that the list ends there.
    EXPECT_NE(result.err.find("Z (U+005A), \xE2\x82\xAC (U+20AC);"), std::string::npos) << result.err;
}

TEST_F(TextProcess, ATextPastColumn2048IsRefusedWithHowManyCharactersFit)
{
    // Each kana is 16 columns wide, so 128 of them fill 128 * 16 = 2048 columns exactly, the
    // widest pattern accepted.
    std::string fits;
    for (int i = 0; i < 128; ++i)
        fits += "\xE3\x81\x82";
    const auto full = run(withFixtureFont({"--text", fits, "--syntax", "led", "-o", "full.led"}));
    ASSERT_EQ(full.exitCode, 0) << full.err;
    DotGrid loaded;
    EXPECT_EQ(LoadPatternFile(dir_.file("full.led"), loaded).width, 2048);
    // A lit dot in the very last column and row shows that the last glyph was not cut off.
    EXPECT_TRUE(loaded.cell(2048, 16));

    // One more A makes 2048 + 8 = 2056 columns. The message counts characters, 129 with 128
    // fitting, although each kana takes three bytes in UTF-8.
    const auto over = run(withFixtureFont({"--text", fits + "A", "--syntax", "led", "-o", "over.led"}));
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_NE(over.err.find("2056 列"), std::string::npos) << over.err;
    EXPECT_NE(over.err.find("129 文字のうち最初の 128 文字"), std::string::npos) << over.err;
    EXPECT_EQ(over.out, "");
    // The refusal must come before anything is written to the output file.
    EXPECT_EQ(FileBytes::read(dir_.file("over.led")), "");
}

TEST_F(TextProcess, BadTextsOptionsAndFontsHaveTheirExitCodes)
{
    FileBytes::write(dir_.file("p.led"), "Tavix\r\n");
    FileBytes::write(dir_.file("bad.bdf"), "STARTFONT 2.1\nFONTBOUNDINGBOX 8 x 0 0\n");
    // A PCF signature followed by a table count of 0xFFFFFFFF, with no tables behind it. The
    // literal is split after \x01 because the "f" would otherwise be read as another hex digit.
    FileBytes::write(dir_.file("bad.pcf"), std::string("\x01" "fcp\xFF\xFF\xFF\xFF", 8));
    // A complete BDF font whose ascent and descent add up to 15 + 2 = 17 rows, one more than the
    // pattern has.
    FileBytes::write(dir_.file("tall.bdf"), "STARTFONT 2.1\nFONT_ASCENT 15\nFONT_DESCENT 2\nCHARS 1\n"
                                            "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 1 1 0 0\nBITMAP\n80\n"
                                            "ENDCHAR\nENDFONT\n");
    // Code 2 covers the text and the options, 3 a font whose contents can't be used, and 1 a font
    // path that is absent or a folder. Where glyphs.hex comes before bad.bdf, the first font
    // already has the A, yet the second must still be read and refused. A line break is refused at
    // once with glyphs.hex, while small.bdf has room for two lines and only the third is too many.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string said;
    } cases[] = {
        {{"--text", "A\xFF", "--font", FixtureFonts::path("glyphs.hex")}, 2, "2 バイト目"},
        {{"--text", "A\tB", "--font", FixtureFonts::path("glyphs.hex")}, 2, "U+0009"},
        {{"--text", "A", "--spacing", "17"}, 2, "--spacing must be"},
        {{"--text", "A", "--spacing", "-1"}, 2, "--spacing must be"},
        {{"--text"}, 2, "--text needs a value"},
        {{"--font", FixtureFonts::path("glyphs.hex"), "p.led"}, 2, "--font needs --text"},
        {{"--spacing", "2", "p.led"}, 2, "--spacing needs --text"},
        {{"--text", "A", "p.led"}, 2, "a pattern file and --text"},
        {{"--text", "A", "--from-data", "p.led"}, 2, "--from-data and --text"},
        {{"--text", "A", "--font", FixtureFonts::path("broken.hex")}, 3, "broken.hex の 4 行目"},
        {{"--text", "A", "--font", "none.hex"}, 1, "none.hex"},
        {{"--text", "A", "--font", "."}, 1, "フォルダー"},
        {{"--text", "A", "--font", "/dev/null"}, 3, "/dev/null にはグリフがひとつもありません"},
        {{"--text", "A", "--font", FixtureFonts::path("glyphs.hex"), "--font", "bad.bdf"}, 3, "bad.bdf の 2 行目"},
        {{"--text", "A", "--font", "bad.pcf"}, 3, "bad.pcf の ヘッダ テーブル"},
        {{"--text", "A", "--font", "tall.bdf"}, 3, "17 行"},
        {{"--text", "A\nB", "--font", FixtureFonts::path("glyphs.hex")}, 2, "2 文字目の改行"},
        {{"--text", "A\ni\nA", "--font", FixtureFonts::path("small.bdf")}, 2, "3 行目"},
        {{"--proportional", "p.led"}, 2, "--proportional needs --text"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.said << ": " << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << c.said;
    }
}

TEST_F(TextProcess, ChainsOfFontsProportionalTextAndTwoLines)
{
    // These cases need the X11 bitmap fonts installed at this path.
    const std::string misc = "/usr/share/fonts/X11/misc/";
    const std::string small = FixtureFonts::path("small.bdf");
    // Widths are the text's columns rounded up to a multiple of 8: two fixed "i" take 10 and give
    // 16, two proportional ones take 3 and give 8, and with spacing 9 they take 1 + 9 + 1 = 11 and
    // give 16. The invisible character between the two A adds no columns, so that width stays 16.
    const struct {
        std::vector<std::string> arguments;
        int width;
        std::string warning; // empty: none
    } cases[] = {
        // Shinonome's kana (16 columns each) and its JIS X 0201 half (8).
        {{"--text", "\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D Tavix \xE3\x81\xB8", "--font",
          misc + "shnmk16.pcf.gz", "--font", misc + "shnm8x16r.pcf.gz"},
         5 * 16 + 7 * 8, ""},
        // Neither has a backslash: JIS X 0201 puts the yen sign there.
        {{"--text", "a\\", "--font", misc + "shnmk16.pcf.gz", "--font", misc + "shnm8x16r.pcf.gz"},
         16, "none of " + misc + "shnmk16.pcf.gz, " + misc + "shnm8x16r.pcf.gz has no glyph for \\ (U+005C)"},
        // i is 5 columns with one lit: fixed 5 + 5, proportional 1 + 1 + 1.
        {{"--text", "ii", "--font", small}, 16, ""},
        {{"--text", "ii", "--font", small, "--proportional"}, 8, ""},
        {{"--text", "ii", "--font", small, "--proportional", "--spacing", "9"}, 16, ""},
        {{"--text", "A\ni", "--font", small}, 8, "1 dots fall outside"},
        {{"--text", "A\xE2\x80\x8B" "A", "--font", FixtureFonts::path("glyphs.hex")}, 16, "1 invisible characters"},
    };
    for (const auto& c : cases) {
        auto arguments = c.arguments;
        arguments.insert(arguments.end(), {"--syntax", "led", "-o", "out.led"});
        const auto result = run(arguments);
        // All cases write the same out.led, so a failed run must end the test here; otherwise the
        // file of the case before would be read as its result.
        ASSERT_EQ(result.exitCode, 0) << c.arguments[1] << ": " << result.err;
        // An empty string is found in any text, so a case without a warning needs its own check
        // that standard error is empty.
        if (c.warning.empty())
            EXPECT_EQ(result.err, "") << c.arguments[1];
        else
            EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
        DotGrid loaded;
        EXPECT_EQ(LoadPatternFile(dir_.file("out.led"), loaded).width, c.width) << c.arguments[1];
    }
}

TEST_F(TextProcess, WithoutFontTheInstalledUnifontDrawsTheText)
{
    // Four kana of 16 columns make the 64 expected below. The empty standard error also rules out
    // a missing character warning.
    const auto result = run({"--text", "\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D", "--syntax", "led",
                             "-o", "welcome.led"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    DotGrid loaded;
    EXPECT_EQ(LoadPatternFile(dir_.file("welcome.led"), loaded).width, 64);
    // The glyph shapes belong to the installed font, so the dots are only counted: more than 40 of
    // the 64 * 16 = 1024 must be lit, which a blank or nearly blank pattern can't reach.
    int lit = 0;
    for (int c = 1; c <= 64; ++c)
        for (int r = 1; r <= 16; ++r)
            lit += loaded.cell(c, r) ? 1 : 0;
    EXPECT_GT(lit, 40);
}

} // namespace
