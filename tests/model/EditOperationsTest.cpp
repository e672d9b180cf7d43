/*
 * Checks the functions of Edit directly on a DotGrid, without records or undo. The tests draw dots
 * as text, run an edit at a column and row, and compare single rows, columns or the whole grid
 * with a drawn result. Vertical inserts shift part of one column, while column inserts shift every
 * row to the right, up to the width passed in. What is pushed past the end is lost, and the place
 * of the insert is switched off. A position outside the grid, including the (0, 0) of no recorded
 * cell, has to leave the grid as it was.
 */
#include "model/EditOperations.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

using GridText::column;
using GridText::fromRows;
using GridText::row;
using GridText::setColumn;
using GridText::withoutBlanks;

namespace {

// The drawings put a blank after eight dots for legibility. column() gives its text without one,
// so expected drawings go through withoutBlanks before they are compared.
DotGrid gridWithColumn(int c, std::string_view dots)
{
    DotGrid grid;
    setColumn(grid, c, dots);
    return grid;
}

// Every cell outside column c equal in both grids.
void expectOnlyColumnDiffers(const DotGrid& a, const DotGrid& b, int c)
{
    for (int d = 1; d <= DotGrid::Columns; ++d)
        if (d != c) {
            // A fatal assertion leaves this helper at the first differing column, so a stray shift
            // gives one failure instead of up to 2047. The calling test itself runs on.
            ASSERT_EQ(column(a, d), column(b, d)) << "column " << d;
        }
}

} // namespace

TEST(InsertVertical, AboveAtRowSixShiftsTheUpperPartUp)
{
    DotGrid grid = gridWithColumn(5, "X.XX.XX. .......X");
    grid.setCell(4, 1, true);
    const DotGrid before = grid;
    // Rows 1 to 5 take the dots of rows 2 to 6 and row 6 goes off. The lit dot of row 1 is lost,
    // and rows 7 to 16 stay.
    Edit::insertAbove(grid, 5, 6);
    EXPECT_EQ(column(grid, 5), withoutBlanks(".XX.X.X. .......X"));
    expectOnlyColumnDiffers(grid, before, 5);
}

TEST(InsertVertical, BelowAtRowSixShiftsTheLowerPartDown)
{
    DotGrid grid = gridWithColumn(5, "X.XX.XX. .......X");
    grid.setCell(6, 16, true);
    const DotGrid before = grid;
    // Here rows 7 to 16 take rows 6 to 15, so the lit dot of row 16 is the one lost and rows 1 to
    // 5 stay.
    Edit::insertBelow(grid, 5, 6);
    EXPECT_EQ(column(grid, 5), withoutBlanks("X.XX..XX ........"));
    expectOnlyColumnDiffers(grid, before, 5);
}

TEST(InsertVertical, AtTheEdgeRowOnlySwitchesTheRecordedDotOff)
{
    DotGrid grid = gridWithColumn(3, "XX...... ......XX");
    Edit::insertAbove(grid, 3, 1);
    EXPECT_EQ(column(grid, 3), withoutBlanks(".X...... ......XX"));
    Edit::insertBelow(grid, 3, 16);
    EXPECT_EQ(column(grid, 3), withoutBlanks(".X...... ......X."));
}

TEST(InsertVertical, ReachesColumnsPastTheOldCapacity)
{
    DotGrid grid = gridWithColumn(2000, "........ .......X");
    // Row 16's only dot is pushed off the bottom, which leaves the column empty for the second
    // half of the test.
    Edit::insertBelow(grid, 2000, 1);
    EXPECT_EQ(column(grid, 2000), withoutBlanks("........ ........"));
    grid.setCell(2000, 2, true);
    Edit::insertAbove(grid, 2000, 2);
    EXPECT_EQ(column(grid, 2000), withoutBlanks("X....... ........"));
}

namespace {

DotGrid threeRowPattern()
{
    return fromRows({"XX..XX.. XX..XX.X XXXXXXXX", ".XXXXXX. .XXXXXX. ........", "X......X X......X ........"});
}

} // namespace

TEST(InsertColumn, OneColumnAtFourShiftsRightAndDropsTheLast)
{
    DotGrid grid = threeRowPattern();
    // Columns 4 to 15 move to 5 to 16 and column 4 goes off; the lit dot of row 1 in column 16 is
    // dropped. The row argument is 1, yet rows 2 and 3 shift as well.
    Edit::insertColumn(grid, 4, 1, 16);
    EXPECT_EQ(row(grid, 1, 1, 16), withoutBlanks("XX...XX. .XX..XX."));
    EXPECT_EQ(row(grid, 2, 1, 16), withoutBlanks(".XX.XXXX ..XXXXXX"));
    EXPECT_EQ(row(grid, 3, 1, 16), withoutBlanks("X....... XX......"));
    EXPECT_EQ(row(grid, 1, 17, 24), "XXXXXXXX") << "columns past the width stay";
}

TEST(InsertColumn, AtTheWidthOnlyClearsThatColumn)
{
    DotGrid grid = threeRowPattern();
    DotGrid expected = grid;
    expected.clearColumn(16);
    Edit::insertColumn(grid, 16, 3, 16);
    EXPECT_EQ(grid, expected);
}

TEST(InsertEightColumns, AtFourWithWidth24KeepsEveryDotOfThePattern)
{
    DotGrid grid = threeRowPattern();
    // The width is the one after widening: columns 4 to 16 move to 12 to 24, and 4 to 11 go off.
    // With 16 here, most of the pattern would be pushed out. Whatever stood in columns 17 to 24 is
    // overwritten.
    Edit::insertEightColumns(grid, 4, 2, 24);
    EXPECT_EQ(row(grid, 1, 1, 24), withoutBlanks("XX...... ....XX.. XX..XX.X"));
    EXPECT_EQ(row(grid, 2, 1, 24), withoutBlanks(".XX..... ...XXXX. .XXXXXX."));
    EXPECT_EQ(row(grid, 3, 1, 24), withoutBlanks("X....... .......X X......X"));
}

TEST(InsertEightColumns, ClampedAt2048LosesOnlyWhatPassesTheEnd)
{
    DotGrid grid;
    for (int c = 2030; c <= 2048; ++c)
        grid.setCell(c, 7, true);
    grid.setCell(2044, 1, true);
    grid.setCell(2040, 2, true);
    // Only columns 2036 to 2040 have room to move, to 2044 to 2048. Columns 2036 to 2043 go off,
    // and the old dots of 2041 to 2048 are lost.
    Edit::insertEightColumns(grid, 2036, 7, 2048);
    EXPECT_EQ(row(grid, 7, 2030, 2048), withoutBlanks("XXXXXX ........ XXXXX"));
    EXPECT_FALSE(grid.cell(2044, 1)) << "column 2044 takes column 2036's off dot";
    EXPECT_TRUE(grid.cell(2048, 2)) << "2040 moved to 2048";
    EXPECT_FALSE(grid.cell(2040, 2));
}

TEST(InsertEightColumns, NearTheGridsEndClearsOnlyInsideIt)
{
    DotGrid grid;
    for (int c = 2040; c <= 2048; ++c)
        grid.setCell(c, 1, true);
    // 2045 + 8 is past 2048, so no column can move. Only 2045 to 2048 are cleared, not the full
    // eight.
    Edit::insertEightColumns(grid, 2045, 1, 2048);
    EXPECT_EQ(row(grid, 1, 2040, 2048), "XXXXX....");
}

struct BeyondWidthCase {
    const char* name;
    int width;
    int column;
    bool eight;
};

class InsertBeyondWidth : public testing::TestWithParam<BeyondWidthCase> {};

TEST_P(InsertBeyondWidth, ShiftsNothingAndOnlyClears)
{
    const auto& param = GetParam();
    DotGrid grid;
    // The pattern lights every third cell of a column, so each of the 64 columns holds dots and
    // both a wrong shift and a missed clearing show up.
    for (int c = 1; c <= 64; ++c)
        for (int r = 1; r <= 16; ++r)
            grid.setCell(c, r, (c + r) % 3 == 0);
    DotGrid expected = grid;
    const int cleared = param.eight ? 8 : 1;
    for (int c = param.column; c < param.column + cleared; ++c)
        expected.clearColumn(c);
    if (param.eight)
        Edit::insertEightColumns(grid, param.column, 5, param.width);
    else
        Edit::insertColumn(grid, param.column, 5, param.width);
    EXPECT_EQ(grid, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertBeyondWidth,
                         testing::Values(BeyondWidthCase{"OneColumn", 16, 20, false},
                                         BeyondWidthCase{"OneColumnJustPast", 16, 17, false},
                                         BeyondWidthCase{"EightColumns", 24, 30, true},
                                         BeyondWidthCase{"EightColumnsJustPast", 24, 25, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InsertWithoutRecordedCell, ChangesNothing)
{
    DotGrid grid = threeRowPattern();
    const DotGrid before = grid;
    Edit::insertAbove(grid, 0, 0);
    Edit::insertBelow(grid, 0, 0);
    Edit::insertColumn(grid, 0, 0, 32);
    Edit::insertEightColumns(grid, 0, 0, 40);
    EXPECT_EQ(grid, before);
}

TEST(InsertAtNoCell, OutOfGridPositionsChangeNothing)
{
    DotGrid grid = threeRowPattern();
    const DotGrid before = grid;
    // Each coordinate is also tried out of range alone, beside a valid partner, so checking just
    // one of the two would not be enough to pass.
    for (auto [c, r] : {std::pair{-1, 3}, {3, -1}, {2049, 1}, {1, 17}, {0, 5}, {5, 0}}) {
        Edit::insertAbove(grid, c, r);
        Edit::insertBelow(grid, c, r);
        Edit::insertColumn(grid, c, r, 32);
        Edit::insertEightColumns(grid, c, r, 40);
        Edit::toggle(grid, c, r);
    }
    EXPECT_EQ(grid, before);
}

TEST(InsertRepeated, SameCommandTwiceInsertsTwiceAtTheSamePlace)
{
    DotGrid grid = fromRows({"XXXX...."});
    // The first insert gives X.XXX... and the second X..XXX.., because the same column 2 is opened
    // again.
    Edit::insertColumn(grid, 2, 1, 8);
    Edit::insertColumn(grid, 2, 1, 8);
    EXPECT_EQ(row(grid, 1, 1, 8), "X..XXX..");
}
