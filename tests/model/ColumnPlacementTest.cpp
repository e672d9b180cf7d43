#include "model/ColumnPlacement.h"
#include "model/PlaceColumnsRecord.h"
#include "support/BlockText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <optional>

using ColumnPlacement::Mode;

namespace {

struct PlacementCase {
    int width;
    int at;
    int count;
    Mode mode;
    std::optional<int> widthAfter;
};

} // namespace

TEST(ColumnPlacement, WidthGrowsToTheNextMultipleOfEightOrIsRefused)
{
    const PlacementCase cases[] = {
        // An insert pushes the pattern's end: 32 + 10 = 42 -> 48.
        {32, 5, 10, Mode::Insert, 48},
        // An overwrite inside the pattern keeps the width.
        {32, 5, 10, Mode::Overwrite, 32},
        // Overwriting past the end: columns 30..39 -> 40.
        {32, 30, 10, Mode::Overwrite, 40},
        // A width that is no multiple of 8 grows to one: end 14 -> 16.
        {13, 14, 1, Mode::Overwrite, 16},
        // A cell recorded beyond a narrowed pattern: 99 + 8 = 107 -> 112.
        {64, 100, 8, Mode::Insert, 112},
        // Exactly up to the last grid column, and one column more.
        {2040, 1, 8, Mode::Insert, 2048},
        {2040, 1, 9, Mode::Insert, std::nullopt},
        {32, 2041, 8, Mode::Overwrite, 2048},
        {32, 2041, 9, Mode::Overwrite, std::nullopt},
        // A full pattern takes no inserted column, but may be overwritten.
        {2048, 1, 1, Mode::Insert, std::nullopt},
        {2048, 2048, 1, Mode::Overwrite, 2048},
        // An empty block changes nothing; column 0 is no column.
        {2048, 1, 0, Mode::Insert, 2048},
        {32, 0, 1, Mode::Overwrite, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnPlacement::widthAfter(c.width, c.at, c.count, c.mode), c.widthAfter)
            << "width " << c.width << " at " << c.at << " count " << c.count << " mode "
            << int(c.mode);
}

TEST(ColumnPlacement, RoomAndTargetColumn)
{
    EXPECT_EQ(ColumnPlacement::room(2040, 1, Mode::Insert), 8);
    EXPECT_EQ(ColumnPlacement::room(32, 100, Mode::Insert), 2048 - 99);
    EXPECT_EQ(ColumnPlacement::room(2048, 5, Mode::Insert), 0);
    EXPECT_EQ(ColumnPlacement::room(2048, 2041, Mode::Overwrite), 8);
    EXPECT_EQ(ColumnPlacement::targetColumn(RecordedCell{}), 1);
    EXPECT_EQ(ColumnPlacement::targetColumn(RecordedCell{17, 3}), 17);
}

TEST(PlaceColumnsRecord, InsertMovesTheRestRightAndRevertRestoresTheLostEnd)
{
    DotGrid before = GridText::fromRows({"X.X.X", ".X.X."});
    before.setCell(2047, 1, true);
    before.setCell(2048, 2, true);
    auto record = PlaceColumnsRecord::make(before, 8, 3, BlockText::fromRows(2, {"XX", ".X"}),
                                           Mode::Insert);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->widthAfter(), 16); // 8 + 2 = 10 -> 16

    DotGrid grid = before;
    PatternState state(grid, 8);
    record->apply(state);
    EXPECT_EQ(state.width(), 16);
    EXPECT_EQ(GridText::row(grid, 1, 1, 8), "X.XXX.X.");
    EXPECT_EQ(GridText::row(grid, 2, 1, 8), ".X.X.X..");
    EXPECT_FALSE(grid.cell(2047, 1) || grid.cell(2048, 2) || grid.cell(2049, 1));
    // The band shows columns up to the new width only, however far the
    // shift reaches behind it.
    EXPECT_EQ(record->change(), PatternChange::columns(3, 16, true));
    record->revert(state);
    EXPECT_EQ(grid, before);
    EXPECT_EQ(state.width(), 8);
}

TEST(PlaceColumnsRecord, OverwriteReplacesAllRowsOfItsColumnsOnly)
{
    const DotGrid before = GridText::random(11);
    auto record = PlaceColumnsRecord::make(before, 32, 30, BlockText::fromRows(4, {"X..X"}),
                                           Mode::Overwrite);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->widthAfter(), 40);

    DotGrid grid = before;
    PatternState state(grid, 32);
    record->apply(state);
    EXPECT_EQ(state.width(), 40);
    EXPECT_EQ(record->change(), PatternChange::columns(30, 33, true));
    EXPECT_EQ(GridText::row(grid, 1, 30, 33), "X..X");
    for (int c = 30; c <= 33; ++c)
        EXPECT_EQ(GridText::column(grid, c).substr(1), std::string(15, '.')) << c;
    EXPECT_EQ(GridText::column(grid, 29), GridText::column(before, 29));
    EXPECT_EQ(GridText::column(grid, 34), GridText::column(before, 34));
    record->revert(state);
    EXPECT_EQ(grid, before);
    EXPECT_EQ(state.width(), 32);
}

TEST(PlaceColumnsRecord, RefusedPlacementMakesNoRecord)
{
    const DotGrid grid;
    EXPECT_FALSE(PlaceColumnsRecord::make(grid, 2048, 1, ColumnBlock(1), Mode::Insert));
    EXPECT_FALSE(PlaceColumnsRecord::make(grid, 8, 2041, ColumnBlock(9), Mode::Overwrite));
}
