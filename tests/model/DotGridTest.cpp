/*
 * Pins down how DotGrid stores and guards its 2048 by 16 cells, using only its public calls, and
 * how RecordedCell represents no cell as (0, 0). Coordinates count from 1, and each cell is one
 * byte in column-major order. Writes and reads outside the grid are expected to do nothing and to
 * return false. Several tests compare against a fresh DotGrid{}, so they rely on the first test's
 * rule that a new grid is all off.
 */
#include "model/DotData.h"
#include "model/DotGrid.h"
#include "support/GridText.h"
#include "model/RecordedCell.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DotGrid, StartsWithEveryCellOff)
{
    DotGrid grid;
    EXPECT_TRUE(std::all_of(grid.bytes().begin(), grid.bytes().end(), [](auto b) { return b == 0; }));
}

TEST(DotGrid, ProgramGridAndRecordedCellStartEmpty)
{
    EXPECT_EQ(DotData, DotGrid{});
    EXPECT_EQ(Click, (RecordedCell{0, 0}));
}

TEST(DotGrid, CellsAreColumnMajorFromOne)
{
    DotGrid grid;
    grid.setCell(1, 1, true);
    grid.setCell(1, 16, true);
    grid.setCell(2, 1, true);
    grid.setCell(2048, 16, true);
    const auto& bytes = grid.bytes();
    // The index is (c - 1) * 16 + (r - 1): cell (2, 1) lands on byte 16, straight after (1, 16) on
    // byte 15, and (2048, 16) on 2047 * 16 + 15 = 32767, the last byte.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[15], 1);
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(bytes[32767], 1);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 1), 4);
    EXPECT_EQ(DotGrid::indexOf(3, 5), 2u * 16 + 4);
}

TEST(DotGrid, AccessOutsideTheGridIsRefused)
{
    DotGrid grid;
    for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {2049, 1}, {1, 17}, {-5, -5}, {3000, 20}}) {
        grid.setCell(c, r, true);
        grid.toggleCell(c, r);
        EXPECT_FALSE(grid.cell(c, r)) << c << "," << r;
    }
    EXPECT_EQ(grid, DotGrid{});
}

TEST(DotGrid, ToggleSwitchesBothWays)
{
    DotGrid grid;
    grid.toggleCell(1025, 9);
    EXPECT_TRUE(grid.cell(1025, 9));
    grid.toggleCell(1025, 9);
    EXPECT_FALSE(grid.cell(1025, 9));
}

TEST(DotGrid, ClearingSwitchesOffTheWholeGridIncludingColumnsPast256)
{
    DotGrid grid;
    for (int c : {1, 256, 257, 296, 1024, 1025, 2048})
        for (int r = 1; r <= 16; ++r)
            grid.setCell(c, r, true);
    grid.clear();
    EXPECT_EQ(grid, DotGrid{});
}

TEST(RecordedCellTest, RecordsAndForgetsTogether)
{
    RecordedCell click;
    EXPECT_TRUE(click.isNone());
    click.record(7, 3);
    EXPECT_EQ(click, (RecordedCell{7, 3}));
    EXPECT_FALSE(click.isNone());
    click.recordNone();
    EXPECT_EQ(click, (RecordedCell{0, 0}));
}

TEST(DotGrid, RowFromTextSetsOnlyOnesAndStopsAtTheLastColumn)
{
    DotGrid grid;
    grid.setCell(5, 3, true);
    grid.setCell(6, 3, true);
    grid.setCell(1, 4, true);
    grid.setRowFromText(3, "1x01");
    EXPECT_EQ(GridText::row(grid, 3, 1, 6), "X..XXX") << "cells past the text keep their state";
    EXPECT_TRUE(grid.cell(1, 4)) << "other rows stay";

    // The text is 952 characters longer than the row, and row 16 of column 2048 is the grid's last
    // byte, so writing on would leave the array.
    grid.setRowFromText(16, std::string(3000, '1'));
    EXPECT_TRUE(grid.cell(2048, 16));
    grid.setRowFromText(0, "1");
    grid.setRowFromText(17, "1");
    EXPECT_FALSE(grid.cell(1, 1));
}
