#include "model/ColumnInsertRecord.h"
#include "model/EditOperations.h"
#include "support/GridText.h"
#include "model/RowInsertRecord.h"
#include "model/ToggleRecord.h"
#include "model/WholeGridRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>

using GridText::column;

namespace {

// A grid with about half its cells on, the same for the same seed. Held on
// the heap: a grid is 32 KiB.
std::unique_ptr<DotGrid> randomGrid(unsigned seed)
{
    auto grid = std::make_unique<DotGrid>();
    std::mt19937 random(seed);
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid->setCell(c, r, random() & 1u);
    return grid;
}

// The first column where two grids differ, for a readable failure.
std::string firstDifference(const DotGrid& a, const DotGrid& b)
{
    for (int c = 1; c <= DotGrid::Columns; ++c)
        if (column(a, c) != column(b, c))
            return "column " + std::to_string(c) + ": " + column(a, c) + " vs " + column(b, c);
    return "none";
}

} // namespace

TEST(ToggleRecord, ApplySwitchesTheOneCellAndRevertSwitchesItBack)
{
    const auto before = randomGrid(1);
    DotGrid grid = *before;
    const ToggleRecord record(7, 12);
    record.apply(grid);
    EXPECT_NE(grid.cell(7, 12), before->cell(7, 12));
    grid.toggleCell(7, 12);
    EXPECT_EQ(grid, *before) << "a cell other than (7, 12) changed";
    grid.toggleCell(7, 12);
    record.revert(grid);
    EXPECT_EQ(grid, *before);
}

TEST(RowInsertRecord, RevertRestoresTheColumnForEveryRowAndBothDirections)
{
    const auto before = randomGrid(2);
    using Direction = RowInsertRecord::Direction;
    for (const auto direction : {Direction::Above, Direction::Below})
        for (int row = 1; row <= DotGrid::Rows; ++row) {
            DotGrid expected = *before;
            if (direction == Direction::Above)
                Edit::insertAbove(expected, 2048, row);
            else
                Edit::insertBelow(expected, 2048, row);

            DotGrid grid = *before;
            const RowInsertRecord record(grid, direction, 2048, row);
            EXPECT_TRUE(record.changesGrid());
            record.apply(grid);
            ASSERT_EQ(grid, expected) << "row " << row;
            record.revert(grid);
            ASSERT_EQ(grid, *before) << "row " << row << ", " << firstDifference(grid, *before);
            record.apply(grid);
            ASSERT_EQ(grid, expected) << "row " << row;
        }
}

TEST(RowInsertRecord, NoCellNamedChangesNothingEitherWay)
{
    const auto before = randomGrid(3);
    const std::pair<int, int> outside[] = {{0, 0}, {1, 0}, {1, 17}, {2049, 1}};
    for (const auto& [c, r] : outside) {
        DotGrid grid = *before;
        const RowInsertRecord record(grid, RowInsertRecord::Direction::Above, c, r);
        EXPECT_FALSE(record.changesGrid());
        record.apply(grid);
        record.revert(grid);
        EXPECT_EQ(grid, *before);
    }
}

// Every combination of insert column and width near the places where the
// shift starts, stops or falls off the grid.
class ColumnInsertRecordTest : public testing::TestWithParam<int> {
protected:
    static constexpr int widths[] = {1, 7, 8, 9, 15, 16, 32, 2032, 2039, 2040, 2041, 2047, 2048};

    static std::vector<int> columnsFor(int width)
    {
        std::vector<int> columns = {1, 2, 8, 9, 2040, 2041, 2048};
        for (int d : {-9, -8, -7, -1, 0, 1, 7, 8, 9})
            if (DotGrid::contains(width + d, 1))
                columns.push_back(width + d);
        return columns;
    }

    static ColumnInsertRecord make(int count, const DotGrid& grid, int c, int r, int width)
    {
        return count == 1 ? ColumnInsertRecord::one(grid, c, r, width)
                          : ColumnInsertRecord::eight(grid, c, r, width);
    }
};

TEST_P(ColumnInsertRecordTest, ApplyMatchesTheEditAndRevertRestoresEveryCell)
{
    const int count = GetParam();
    const auto before = randomGrid(4);
    auto grid = std::make_unique<DotGrid>();
    auto expected = std::make_unique<DotGrid>();
    for (const int width : widths)
        for (const int c : columnsFor(width)) {
            *expected = *before;
            const int widened = std::min(width + 8, 2048);
            if (count == 1)
                Edit::insertColumn(*expected, c, 5, width);
            else
                Edit::insertEightColumns(*expected, c, 5, std::max(widened, 8));

            *grid = *before;
            const ColumnInsertRecord record = make(count, *grid, c, 5, width);
            EXPECT_EQ(record.widthBefore(), width);
            EXPECT_EQ(record.widthAfter(), count == 1 ? width : std::max(widened, 8));
            record.apply(*grid);
            ASSERT_EQ(*grid, *expected) << "width " << width << ", column " << c;
            record.revert(*grid);
            ASSERT_EQ(*grid, *before) << "width " << width << ", column " << c << ", "
                                      << firstDifference(*grid, *before);
            record.apply(*grid);
            ASSERT_EQ(*grid, *expected) << "redo at width " << width << ", column " << c;
        }
}

TEST_P(ColumnInsertRecordTest, NoCellNamedChangesNeitherTheGridNorTheWidth)
{
    const int count = GetParam();
    const auto before = randomGrid(5);
    DotGrid grid = *before;
    const ColumnInsertRecord record = make(count, grid, 0, 0, 32);
    record.apply(grid);
    EXPECT_EQ(grid, *before);
    record.revert(grid);
    EXPECT_EQ(grid, *before);
    EXPECT_FALSE(record.changesSomething());
    EXPECT_EQ(record.widthAfter(), 32);
}

INSTANTIATE_TEST_SUITE_P(OneAndEight, ColumnInsertRecordTest, testing::Values(1, 8),
                         [](const auto& info) { return info.param == 1 ? "One" : "Eight"; });

TEST(ColumnInsertRecord, EightAtTheMaximumWidthKeepsTheWidth)
{
    DotGrid grid;
    const ColumnInsertRecord record = ColumnInsertRecord::eight(grid, 2040, 1, 2048);
    EXPECT_EQ(record.widthAfter(), 2048);
    EXPECT_TRUE(record.changesSomething());
}

TEST(WholeGridRecord, ExchangeInstallsTheNewStateAndExchangingAgainRestoresTheOld)
{
    const auto before = randomGrid(6);
    const auto loaded = randomGrid(7);
    auto grid = std::make_unique<DotGrid>(*before);
    int width = 96;
    auto record = std::make_unique<WholeGridRecord>(*loaded, 1024);
    record->exchange(*grid, width);
    EXPECT_EQ(*grid, *loaded);
    EXPECT_EQ(width, 1024);
    record->exchange(*grid, width);
    EXPECT_EQ(*grid, *before);
    EXPECT_EQ(width, 96);
    record->exchange(*grid, width);
    EXPECT_EQ(*grid, *loaded);
    EXPECT_EQ(width, 1024);
}
