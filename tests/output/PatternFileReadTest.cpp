/*
 * Checks the pattern reader on bytes in memory: which first line is accepted, how data lines set
 * cells and width, when reading stops, and what a failure leaves behind. The grid starts with all
 * cells on, so that switched-off cells and untouched ones look different. The table test compares
 * the first columns of each row, while the later tests build whole grids or use a FailingSource to
 * place an error at a chosen byte.
 */
#include "output/PatternFile.h"

#include "support/GridText.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Every case reads over a grid whose cells are all on, so that a cell the
// file switched off shows as '.', and one it kept shows as 'X'.
DotGrid allOn()
{
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        GridText::setColumn(grid, c, std::string(16, 'X'));
    return grid;
}

// One more than the widest data line in the cases (11), so at least one untouched column is
// visible in each row. rowOf relies on its argument being no longer than this, since the
// subtraction is unsigned.
constexpr int Shown = 12;
const std::string Kept(Shown, 'X');
const std::string Z(1, '\x1A');

struct ReadCase {
    const char* name;
    std::string bytes;
    PatternReadResult result;
    // Rows 1, 2, ... over columns 1..Shown; rows not listed keep every cell.
    std::vector<std::string> rows;
};

const PatternReadResult NotPattern{PatternReadStatus::NotPatternFile, 0};
PatternReadResult loaded(int width) { return {PatternReadStatus::Loaded, width}; }
// Pads with X because cells past the end of a short line keep their old state: "0" gives one dot
// and eleven X.
std::string rowOf(std::string_view dots) { return std::string(dots) + std::string(Shown - dots.size(), 'X'); }

// The width is the longest data line but at least 8. It does not mean that each row was cleared
// that far: a single "0" reports 8 yet switches off one cell. Any character other than 1 switches
// its cell off and still takes up a column, so "10x1" gives "X..X". Lines starting with # and
// empty lines use up no row.
const std::vector<ReadCase> ReadCases = {
    // The first line.
    {"empty file", "", NotPattern, {}},
    {"byte-order mark", "\xEF\xBB\xBFTavix\r\n0\r\n", NotPattern, {}},
    {"lower case", "tavix\r\n0\r\n", NotPattern, {}},
    {"upper case", "TAVIX\r\n0\r\n", NotPattern, {}},
    {"trailing space", "Tavix \r\n0\r\n", NotPattern, {}},
    {"leading space", " Tavix\r\n0\r\n", NotPattern, {}},
    {"first line a comment", "#\r\nTavix\r\n0\r\n", NotPattern, {}},
    {"longer first line", "Tavixx\r\n0\r\n", NotPattern, {}},
    {"Ctrl-Z before the first line", Z + "Tavix\r\n0\r\n", NotPattern, {}},
    {"Ctrl-Z ends the first line", "Tavix" + Z + "junk\r\n0\r\n", loaded(8), {rowOf(".")}},
    {"first line only", "Tavix\r\n", loaded(8), {}},
    {"first line without line end", "Tavix", loaded(8), {}},
    // Data lines.
    {"only 1 switches a cell on", "Tavix\r\n10x1\r\n", loaded(8), {rowOf("X..X")}},
    {"comments and empty lines anywhere",
     "Tavix\r\n\r\n#c\r\n0101\r\n\r\n# x\r\n\r\n0011\r\n#\r\n", loaded(8), {rowOf(".X.X"), rowOf("..XX")}},
    {"#END does not end reading", "Tavix\r\n0\r\n#END\r\n00\r\n", loaded(8), {rowOf("."), rowOf("..")}},
    {"size line has no effect", "Tavix\r\n#X : 32 Y : 16\r\n000000000\r\n", loaded(9), {rowOf(".........")}},
    {"width is the longest line", "Tavix\r\n0000000000\r\n000\r\n00000000000\r\n", loaded(11),
     {rowOf(".........."), rowOf("..."), rowOf("...........")}},
    {"lines shorter than 8 give width 8", "Tavix\r\n0\r\n0000000\r\n", loaded(8), {rowOf("."), rowOf(".......")}},
    {"no data line gives width 8", "Tavix\r\n#Date\r\n#END\r\n", loaded(8), {}},
    // Line ends.
    {"lone CR is dropped, not a line end", "Tavix\r\n00\r0\r\n", loaded(8), {rowOf("...")}},
    {"LF-only line ends", "Tavix\n0\n00\n", loaded(8), {rowOf("."), rowOf("..")}},
    {"no final line end", "Tavix\r\n0\r\n00", loaded(8), {rowOf("."), rowOf("..")}},
    {"Ctrl-Z skips the rest of its line", "Tavix\r\n0" + Z + "000000000000\r\n00\r\n", loaded(8),
     {rowOf("."), rowOf("..")}},
    {"Ctrl-Z where a line begins ends the file", "Tavix\r\n0\r\n" + Z + "\r\n00\r\n", loaded(8), {rowOf(".")}},
    {"second Ctrl-Z in a skipped rest ends the file", "Tavix\r\n0" + Z + "0" + Z + "\r\n00\r\n", loaded(8),
     {rowOf(".")}},
};

TEST(PatternFileReader, FollowsEveryRuleOfTheFormat)
{
    for (const ReadCase& c : ReadCases) {
        DotGrid grid = allOn();
        EXPECT_EQ(ReadPatternBytes(c.bytes, grid), c.result) << c.name;
        for (int r = 1; r <= DotGrid::Rows; ++r) {
            // r counts from 1 while the vector counts from 0; rows past the listed ones must be
            // untouched.
            const std::string expected = std::size_t(r) <= c.rows.size() ? c.rows[std::size_t(r - 1)] : Kept;
            EXPECT_EQ(GridText::row(grid, r, 1, Shown), expected) << c.name << ", row " << r;
        }
        if (c.result.status == PatternReadStatus::NotPatternFile) {
            // Compares the whole grid, since the row check above sees only the first Shown
            // columns.
            EXPECT_EQ(grid, allOn()) << c.name;
        }
    }
}

TEST(PatternFileReader, ReadsTheWrittenArrowBackKeepingTheColumnsBeyond)
{
    DotGrid arrow;
    for (int r = 1; r <= 4; ++r)
        GridText::setRow(arrow, r, std::array{"...XX...", "..XXXX..", ".XXXXXX.", "XXXXXXXX"}[r - 1]);
    for (int r = 5; r <= 16; ++r)
        GridText::setRow(arrow, r, "...XX...");
    StringSink file;
    WritePatternFile(file, arrow, 8, "2005/03/14");

    DotGrid grid = allOn();
    EXPECT_EQ(ReadPatternBytes(file.bytes(), grid), loaded(8));
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(GridText::row(grid, r, 1, 8), GridText::row(arrow, r, 1, 8)) << r;
        // The file is 8 wide, so column 9 onwards must still be on.
        EXPECT_EQ(GridText::row(grid, r, 9, DotGrid::Columns), std::string(DotGrid::Columns - 8, 'X')) << r;
    }
}

TEST(PatternFileReader, TakesSixteenDataLinesAndReadsNoFurther)
{
    std::string bytes = "Tavix\r\n";
    // Odd lines have one character and even ones nine, so the sixteen rows give width 9. The 17th
    // line, with 30 characters, must not raise it.
    for (int k = 1; k <= 16; ++k)
        bytes += std::string(std::size_t(k % 2 == 0 ? 9 : 1), '0') + "\r\n";
    bytes += std::string(30, '0') + "\r\n";
    const std::size_t readable = bytes.size();
    bytes += std::string(40, '0') + "\r\n" + "00\r\n00\r\n";

    DotGrid grid = allOn();
    EXPECT_EQ(ReadPatternBytes(bytes, grid), loaded(9));
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(GridText::row(grid, r, 1, 10), r % 2 == 0 ? "........." "X" : ".XXXXXXXXX") << r;

    // A source that fails right after the 17th data line is never asked.
    DotGrid again = allOn();
    FailingSource source(bytes, readable);
    // An error raised by the source would escape here and fail the test.
    EXPECT_EQ(ReadPatternFile(source, again), loaded(9));
    EXPECT_EQ(again, grid);
}

TEST(PatternFileReader, CountsALineBeyond2048ForTheWidthButStoresOnly2048Cells)
{
    std::string line(5000, '1');
    // Index 2047 is column 2048, the last one stored, and index 2046 is column 2047. Both go off,
    // which shows that cells are stored right up to the limit.
    line[2047] = '0';
    line[2046] = 'x';
    DotGrid grid = allOn();
    EXPECT_EQ(ReadPatternBytes("Tavix\r\n" + line + "\r\n00\r\n", grid), loaded(2048));

    DotGrid expected = allOn();
    expected.setCell(2047, 1, false);
    expected.setCell(2048, 1, false);
    // The short second line must land in row 2: the 2952 characters past column 2048 are dropped,
    // not carried over into the next row.
    expected.setCell(1, 2, false);
    expected.setCell(2, 2, false);
    EXPECT_EQ(grid, expected);
}

TEST(PatternFileReader, FailingPartWayLeavesTheGridAsItWas)
{
    StringSink file;
    WritePatternFile(file, DotGrid{}, 8, "2005/03/14");
    ASSERT_EQ(file.bytes().size(), 205u);
    // The limits fall before any byte, right after the first line (7), inside the data (60), just
    // before the LF of the last data line (198), one byte short of the end (204), and at the full
    // length (205). In the last case all the bytes arrive, but the source fails where the end of
    // file would be, and that must still discard the load.
    for (std::size_t limit : {0u, 7u, 60u, 198u, 204u, 205u}) {
        DotGrid grid = allOn();
        FailingSource source(file.bytes(), limit);
        EXPECT_THROW(ReadPatternFile(source, grid), EInOutError) << limit;
        EXPECT_EQ(grid, allOn()) << limit;
    }
}

} // namespace
