#include "model/ColumnInsertRecord.h"
#include "model/PushedOffDots.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Insert {
    int column;
    int inserted;
    int widthBefore;
    int widthAfter;
    ColumnRange lost;
};

} // namespace

// Worked from the insert rules: a column d at or after the insert point
// moves to d + inserted and is lost once that passes the new width; with
// no room to move, the inserted columns overwrite what stood there.
TEST(PushedOffDots, ColumnsLostByAnInsert)
{
    const Insert table[] = {
        {4, 1, 16, 16, {16, 16}},         // one column: the last one goes
        {16, 1, 16, 16, {16, 16}},        // at the last column: it is cleared
        {17, 1, 16, 16, {17, 16}},        // beyond the width: nothing of the pattern
        {1, 1, 2048, 2048, {2048, 2048}}, // full width
        {4, 8, 16, 24, {17, 16}},         // eight, widened: nothing is lost
        {20, 8, 16, 24, {20, 16}},        // recorded column beyond a narrowed width
        {4, 8, 2048, 2048, {2041, 2048}}, // eight at the widest: the last eight go
        {2045, 8, 2048, 2048, {2045, 2048}}, // too close to the end to move
        {1, 8, 2044, 2048, {2041, 2044}}, // widened only to 2048: four go
        {0, 1, 16, 16, {1, 0}},           // no recorded cell
        {0, 8, 2048, 2048, {1, 0}},
    };
    for (const Insert& row : table) {
        const ColumnRange lost = PushedOffDots::columns(row.column, row.inserted, row.widthBefore, row.widthAfter);
        EXPECT_EQ(lost.count(), row.lost.count()) << "insert " << row.inserted << " at " << row.column
                                                  << ", width " << row.widthBefore;
        if (!row.lost.empty()) {
            EXPECT_EQ(lost, row.lost) << "insert " << row.inserted << " at " << row.column;
        }
    }
}

TEST(PushedOffDots, CountsTheLitDotsOfTheLostColumnsOnly)
{
    auto grid = std::make_unique<DotGrid>();
    // Width 16: column 15 holds one lit dot, column 16 three, the hidden
    // column 17 two.
    grid->setCell(15, 1, true);
    for (int r : {1, 8, 16})
        grid->setCell(16, r, true);
    grid->setCell(17, 2, true);
    grid->setCell(17, 3, true);
    EXPECT_EQ(PushedOffDots::count(*grid, 4, 1, 16, 16), 3);
    EXPECT_EQ(PushedOffDots::count(*grid, 4, 8, 16, 24), 0);
    EXPECT_EQ(PushedOffDots::count(*grid, 17, 1, 16, 16), 0);
    EXPECT_EQ(PushedOffDots::count(*grid, 0, 1, 16, 16), 0);

    grid->setCell(2041, 5, true);
    grid->setCell(2048, 16, true);
    grid->setCell(2040, 1, true); // moves to 2048 and stays
    EXPECT_EQ(PushedOffDots::count(*grid, 1, 8, 2048, 2048), 2);
    EXPECT_EQ(PushedOffDots::count(*grid, 1, 1, 2048, 2048), 1);
}

TEST(PushedOffDots, TheInsertRecordKnowsWhatItPushesOff)
{
    auto grid = std::make_unique<DotGrid>();
    for (int r = 1; r <= 4; ++r)
        grid->setCell(2048, r, true);
    grid->setCell(2030, 1, true);
    EXPECT_EQ(ColumnInsertRecord::one(*grid, 2, 1, 2048).pushedOffDots(), 4);
    EXPECT_EQ(ColumnInsertRecord::eight(*grid, 2, 1, 2048).pushedOffDots(), 4);
    EXPECT_EQ(ColumnInsertRecord::eight(*grid, 2, 1, 2040).pushedOffDots(), 0);
    // A press outside the pattern records no cell: nothing is inserted.
    EXPECT_EQ(ColumnInsertRecord::one(*grid, 0, 0, 2048).pushedOffDots(), 0);
    EXPECT_EQ(ColumnInsertRecord::eight(*grid, 0, 0, 2048).pushedOffDots(), 0);
}
