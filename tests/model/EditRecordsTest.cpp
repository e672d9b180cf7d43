/*
 * Checks each kind of edit record on its own: apply must give the same grid as the matching edit,
 * revert must restore grid and width exactly, and a second apply must work as redo. A PatternState
 * ties a grid to a width and changes that grid in place, so the tests can look at the grid
 * directly between the steps. Records that shift dots are built from the grid as it stands before
 * the edit, so construction comes before apply, and apply before revert. Records also report the
 * columns they change, whether they change anything at all, and whether they can merge with a
 * later one.
 */
#include "model/ColumnInsertRecord.h"
#include "model/EditOperations.h"
#include "model/RowInsertRecord.h"
#include "model/ToggleRecord.h"
#include "model/WholeGridRecord.h"
#include "model/WidthRecord.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using GridText::column;

namespace {

// Held on the heap: a grid is 32 KiB.
std::unique_ptr<DotGrid> randomGrid(unsigned seed)
{
    return std::make_unique<DotGrid>(GridText::random(seed));
}

// The first column where two grids differ, for a readable failure.
std::string firstDifference(const DotGrid& a, const DotGrid& b)
{
    // Columns are compared as text, so the message shows both versions of the first one that
    // differs. Equal grids give "none".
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
    PatternState state(grid, 32);
    ToggleRecord record(7, 12);
    EXPECT_EQ(record.change(), PatternChange::cell(7, 12));
    record.apply(state);
    EXPECT_NE(grid.cell(7, 12), before->cell(7, 12));
    // Switching the cell back by hand cancels the record's own change, so whatever still differs
    // from the start was changed by mistake. The second toggle restores the applied state that
    // revert expects.
    grid.toggleCell(7, 12);
    EXPECT_EQ(grid, *before) << "a cell other than (7, 12) changed";
    grid.toggleCell(7, 12);
    record.revert(state);
    EXPECT_EQ(grid, *before);
    EXPECT_EQ(state.width(), 32);
}

TEST(ToggleRecord, OnlyACellOfTheGridChangesSomething)
{
    const std::pair<int, int> places[] = {{1, 1}, {2048, 16}, {0, 1}, {1, 17}, {2049, 1}};
    const bool expected[] = {true, true, false, false, false};
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(ToggleRecord(places[i].first, places[i].second).changesSomething(), expected[i])
            << places[i].first << ", " << places[i].second;
}

TEST(RowInsertRecord, RevertRestoresTheColumnForEveryRowAndBothDirections)
{
    const auto before = randomGrid(2);
    using Direction = RowInsertRecord::Direction;
    for (const auto direction : {Direction::Above, Direction::Below})
        for (int row = 1; row <= DotGrid::Rows; ++row) {
            // The expected grid comes from the plain edit, which has its own tests, so this one
            // only has to show that the record does the same.
            DotGrid expected = *before;
            if (direction == Direction::Above)
                Edit::insertAbove(expected, 2048, row);
            else
                Edit::insertBelow(expected, 2048, row);

            DotGrid grid = *before;
            PatternState state(grid, 2048);
            // Applying pushes the dot of row 1 (Above) or row 16 (Below) out of the column. The
            // grid no longer holds it afterwards, so revert can only get it back from the record.
            RowInsertRecord record(grid, direction, 2048, row);
            EXPECT_TRUE(record.changesSomething());
            EXPECT_EQ(record.change(), PatternChange::columns(2048, 2048));
            record.apply(state);
            ASSERT_EQ(grid, expected) << "row " << row;
            record.revert(state);
            ASSERT_EQ(grid, *before) << "row " << row << ", " << firstDifference(grid, *before);
            // Applying again after the undo is the redo path; a record whose saved dots were used
            // up or altered by revert would fail here.
            record.apply(state);
            ASSERT_EQ(grid, expected) << "row " << row;
        }
}

TEST(RowInsertRecord, NoCellNamedChangesNothingEitherWay)
{
    const auto before = randomGrid(3);
    const std::pair<int, int> outside[] = {{0, 0}, {1, 0}, {1, 17}, {2049, 1}};
    for (const auto& [c, r] : outside) {
        DotGrid grid = *before;
        PatternState state(grid, 32);
        RowInsertRecord record(grid, RowInsertRecord::Direction::Above, c, r);
        EXPECT_FALSE(record.changesSomething());
        record.apply(state);
        record.revert(state);
        EXPECT_EQ(grid, *before);
    }
}

// Every combination of insert column and width near the places where the
// shift starts, stops or falls off the grid.
class ColumnInsertRecordTest : public testing::TestWithParam<int> {
protected:
    // The values crowd around 8, where an insert of eight is as wide as the pattern, and around
    // 2040, the last width that can still grow by a full eight columns to 2048.
    static constexpr int widths[] = {1, 7, 8, 9, 15, 16, 32, 2032, 2039, 2040, 2041, 2047, 2048};

    static std::vector<int> columnsFor(int width)
    {
        std::vector<int> columns = {1, 2, 8, 9, 2040, 2041, 2048};
        // The offsets put the insert just before, at and just past the width, and a block of eight
        // away from it. Places off the grid are left out: width 1 with -1 would give column 0. A
        // column may occur twice, which merely repeats a case.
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
            // Width 2040 becomes exactly 2048, and 2041 also stops at 2048, so from there on an
            // insert of eight can push columns off the grid.
            const int widened = std::max(std::min(width + 8, 2048), 8);
            const int widthAfter = count == 1 ? width : widened;
            if (count == 1)
                Edit::insertColumn(*expected, c, 5, width);
            else
                Edit::insertEightColumns(*expected, c, 5, widened);

            *grid = *before;
            PatternState state(*grid, width);
            ColumnInsertRecord record = make(count, *grid, c, 5, width);
            EXPECT_EQ(record.widthBefore(), width);
            EXPECT_EQ(record.widthAfter(), widthAfter);
            record.apply(state);
            ASSERT_EQ(*grid, *expected) << "width " << width << ", column " << c;
            ASSERT_EQ(state.width(), widthAfter);
            // Every changed column lies in the range the record names.
            const PatternChange change = record.change();
            // The flag has to follow the real change of width: at 2048 an insert of eight keeps
            // the width, so it must be false there.
            EXPECT_EQ(change.width, widthAfter != width);
            // The test goes one way only: a column inside the named range may well be unchanged,
            // for example when two neighbouring columns hold the same dots.
            for (int d = 1; d <= DotGrid::Columns; ++d) {
                if (column(*grid, d) != column(*before, d)) {
                    ASSERT_TRUE(d >= change.firstColumn && d <= change.lastColumn)
                        << "column " << d << " changed outside " << change.firstColumn << ".."
                        << change.lastColumn << " at width " << width << ", insert at " << c;
                }
            }
            record.revert(state);
            ASSERT_EQ(*grid, *before) << "width " << width << ", column " << c << ", "
                                      << firstDifference(*grid, *before);
            ASSERT_EQ(state.width(), width);
            record.apply(state);
            ASSERT_EQ(*grid, *expected) << "redo at width " << width << ", column " << c;
        }
}

TEST_P(ColumnInsertRecordTest, NoCellNamedChangesNeitherTheGridNorTheWidth)
{
    const int count = GetParam();
    const auto before = randomGrid(5);
    DotGrid grid = *before;
    PatternState state(grid, 32);
    // An insert of eight would normally take the width from 32 to 40. Without a cell it must not
    // widen the pattern either.
    ColumnInsertRecord record = make(count, grid, 0, 0, 32);
    record.apply(state);
    EXPECT_EQ(grid, *before);
    EXPECT_EQ(state.width(), 32);
    record.revert(state);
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
    // Column 2040 still has room to move, to 2048, and 2040 to 2047 go off. The changed range
    // therefore ends at the grid's last column, and the width flag is false.
    EXPECT_EQ(record.change(), PatternChange::columns(2040, 2048, false));
}

TEST(WholeGridRecord, ApplyInstallsTheNewStateAndRevertRestoresTheOld)
{
    const auto before = randomGrid(6);
    const auto loaded = randomGrid(7);
    auto grid = std::make_unique<DotGrid>(*before);
    PatternState state(*grid, 96);
    // The constructor is given only the new grid and width. The old ones can only come from the
    // state during apply, so revert makes sense only after it.
    auto record = std::make_unique<WholeGridRecord>(*loaded, 1024);
    EXPECT_EQ(record->change(), PatternChange::all(true));
    record->apply(state);
    EXPECT_EQ(*grid, *loaded);
    EXPECT_EQ(state.width(), 1024);
    record->revert(state);
    EXPECT_EQ(*grid, *before);
    EXPECT_EQ(state.width(), 96);
    record->apply(state);
    EXPECT_EQ(*grid, *loaded);
    EXPECT_EQ(state.width(), 1024);
}

TEST(WidthRecord, MergesARunOfChangesIntoOneFromTheFirstStartToTheLastEnd)
{
    DotGrid grid;
    PatternState state(grid, 32);
    WidthRecord first(32, 40);
    first.apply(state);
    const WidthRecord second(40, 48);
    ASSERT_EQ(first.mergeKey(), second.mergeKey());
    ASSERT_NE(first.mergeKey(), EditRecord::NoMerge);
    // The second record is never applied here. The first takes over its end, 48, and keeps its own
    // start, 32, so one revert goes back over both steps.
    EXPECT_TRUE(first.absorb(second));
    EXPECT_EQ(first.before(), 32);
    EXPECT_EQ(first.after(), 48);
    first.revert(state);
    EXPECT_EQ(state.width(), 32);
    first.apply(state);
    EXPECT_EQ(state.width(), 48);

    // Back to the start: the merged record changes nothing.
    EXPECT_TRUE(first.absorb(WidthRecord(48, 32)));
    EXPECT_FALSE(first.changesSomething());
}

TEST(WidthRecord, TakesInNoOtherKindOfRecord)
{
    WidthRecord width(32, 40);
    EXPECT_EQ(ToggleRecord(1, 1).mergeKey(), EditRecord::NoMerge);
    // The caller is expected to compare merge keys first, but absorb must also refuse a foreign
    // record by itself and leave its own end untouched.
    EXPECT_FALSE(width.absorb(ToggleRecord(1, 1)));
    EXPECT_EQ(width.after(), 40);
}
