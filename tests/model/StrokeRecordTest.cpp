/*
 * Checks the cells walkLine puts between two points, then the stroke records that draw them on a
 * grid. The line tests use hand-worked cases and random lines held against the exact geometry. The
 * stroke tests mostly go through Drawing, which makes a part from the current grid, applies it and
 * absorbs it into one record, so that a single revert must restore the grid from before the press.
 * The last tests build records directly to check presses off the pattern and which parts a stroke
 * accepts.
 */
#include "model/LineWalk.h"
#include "model/StrokeRecord.h"
#include "model/ToggleRecord.h"
#include "model/WidthRecord.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using GridText::fromRows;

namespace {

// Gives a readable failure message for the first six rows only; changes further down show up only
// where whole grids are compared.
std::string picture(const DotGrid& grid, int columns)
{
    std::string text;
    for (int r = 1; r <= 6; ++r)
        text += GridText::row(grid, r, 1, columns) + "\n";
    return text;
}

// Keeps the order of the cells, so comparing two of these texts also compares the order in which
// cells were walked or drawn.
std::string listed(const std::vector<CellPosition>& cells)
{
    std::string text;
    for (const CellPosition& cell : cells)
        text.append("(").append(std::to_string(cell.column)).append(",").append(std::to_string(cell.row)).append(")");
    return text;
}

} // namespace

TEST(LineWalk, HandWorkedLines)
{
    struct Case {
        CellPosition from, to;
        std::vector<CellPosition> cells;
    };
    // The steps follow the nearest cell to the true line at each column
    // (flat lines) or row (steep lines).
    const Case cases[] = {
        {{3, 4}, {3, 4}, {{3, 4}}},
        {{1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {{5, 1}, {2, 4}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        {{1, 1}, {4, 2}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 2}, {1, 1}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {{1, 1}, {3, 6}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}}},
        {{0, 0}, {-2, 2}, {{0, 0}, {-1, 1}, {-2, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(walkLine(c.from, c.to)), listed(c.cells))
            << listed({c.from}) << " to " << listed({c.to});
}

TEST(LineWalk, EveryStepIsToANeighbourAndStaysWithinHalfACellOfTheLine)
{
    // The fixed seed makes the same 400 lines come up on each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-60, 300);
    for (int k = 0; k < 400; ++k) {
        // The remainder keeps its sign, so rows lie in -39..39 while columns span -60..300. Most
        // lines are therefore flat, with some steep ones among them.
        const CellPosition from{coordinate(random), coordinate(random) % 40};
        const CellPosition to{coordinate(random), coordinate(random) % 40};
        const std::vector<CellPosition> cells = walkLine(from, to);
        SCOPED_TRACE(listed({from, to}));
        // This has to stop the test, since front() and back() on an empty vector are undefined.
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), from);
        EXPECT_EQ(cells.back(), to);
        const int dx = to.column - from.column;
        const int dy = to.row - from.row;
        // One cell for each step along the longer axis, plus the start: (1,1) to (3,6) has
        // differences 2 and 5 and so 6 cells.
        ASSERT_EQ(cells.size(), std::size_t(std::max(std::abs(dx), std::abs(dy))) + 1);
        const bool flat = std::abs(dx) >= std::abs(dy);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                ASSERT_LE(std::abs(cells[i].column - cells[i - 1].column), 1);
                ASSERT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
            }
            // Along the long axis the walk takes one step each time; across
            // it, the cell is the true line's nearest.
            const double t = double(i) / double(cells.size() - 1 > 0 ? cells.size() - 1 : 1);
            const double across = flat ? from.row + t * dy : from.column + t * dx;
            const int taken = flat ? cells[i].row : cells[i].column;
            // Exactly half a cell is allowed because a tie may go to either side; the 1e-9 absorbs
            // floating-point rounding.
            ASSERT_LE(std::abs(taken - across), 0.5 + 1e-9) << "step " << i;
        }
    }
}

namespace {

// Draws as the window does: each part is made on the grid the parts before
// left, applied, and taken into the press's record.
class Drawing {
public:
    // Members are initialised in the order they are declared, so the stroke is made from the grid
    // as it was before the press. Only the body then applies it.
    Drawing(DotGrid& grid, CellPosition at, int width, unsigned serial = 1)
        : grid_(grid), state_(grid, width), width_(width), serial_(serial),
          stroke_(StrokeRecord::start(grid, at, width, serial)), at_(at)
    {
        stroke_.apply(state_);
    }

    // The number of cells the move changed.
    std::size_t moveTo(CellPosition to)
    {
        // The part must be made before it is applied: it leaves out cells that already have the
        // stroke's state, and the returned count relies on that.
        StrokeRecord part =
            StrokeRecord::segment(grid_, at_, to, stroke_.state(), width_, serial_);
        part.apply(state_);
        EXPECT_TRUE(stroke_.absorb(part));
        // The end point is kept even when it lies off the pattern, so the next part starts where
        // the pointer really was.
        at_ = to;
        return part.cells().size();
    }

    StrokeRecord& stroke() { return stroke_; }
    PatternState& state() { return state_; }

private:
    // Only a reference, so the caller's grid must outlive the Drawing and shows each change at
    // once.
    DotGrid& grid_;
    PatternState state_;
    int width_;
    unsigned serial_;
    StrokeRecord stroke_;
    CellPosition at_;
};

} // namespace

TEST(StrokeRecord, DrawsTheWalkedCellsOnAndUndoesAsOne)
{
    const DotGrid before = fromRows({
        "........",
        "........",
        "..X.....",
        ".......X",
        "........",
    });
    DotGrid grid = before;
    Drawing drawing(grid, {1, 1}, 8);
    EXPECT_TRUE(drawing.stroke().state());
    EXPECT_EQ(drawing.moveTo({5, 5}), 3u) << "(3,3) was on already";
    EXPECT_EQ(drawing.moveTo({8, 5}), 3u);
    EXPECT_EQ(drawing.moveTo({8, 3}), 1u) << "(8,4) was on already";
    EXPECT_EQ(drawing.moveTo({8, 5}), 0u) << "back over drawn dots";
    const DotGrid after = fromRows({
        "X.......",
        ".X......",
        "..X....X",
        "...X...X",
        "....XXXX",
    });
    EXPECT_EQ(picture(grid, 8), picture(after, 8));
    EXPECT_EQ(grid, after);
    StrokeRecord& stroke = drawing.stroke();
    // Cells are listed in drawing order. (3,3) and (8,4) are absent because they were lit before
    // the stroke; if they were recorded, the revert below would switch them off.
    EXPECT_EQ(listed(stroke.cells()), "(1,1)(2,2)(4,4)(5,5)(6,5)(7,5)(8,5)(8,3)");
    EXPECT_EQ(stroke.change(), PatternChange::columns(1, 8));

    PatternState& state = drawing.state();
    stroke.revert(state);
    EXPECT_EQ(grid, before);
    stroke.apply(state);
    EXPECT_EQ(grid, after);
    stroke.apply(state);
    EXPECT_EQ(grid, after) << "applying twice is applying once";
}

TEST(StrokeRecord, StartingOnALitDotErases)
{
    const DotGrid before = fromRows({"XXXX....", "XXXX...."});
    DotGrid grid = before;
    Drawing drawing(grid, {1, 1}, 8);
    EXPECT_FALSE(drawing.stroke().state());
    drawing.moveTo({4, 2});
    // The walk from (1,1) to (4,2) passes (2,1) and (3,2), so two cells go dark in each row.
    EXPECT_EQ(grid, fromRows({"..XX....", "XX......"}));
    drawing.stroke().revert(drawing.state());
    EXPECT_EQ(grid, before);
}

TEST(StrokeRecord, DrawsOnlyInsideThePatternWhenThePointerLeavesIt)
{
    // Column 10 lies beyond the width of 8; the grid still holds it.
    const DotGrid before = fromRows({".........X"});
    DotGrid grid = before;
    // The press lights (7,2) and the first move adds (8,2); columns 9 to 11 are past the width.
    // The moves to and along row 0 draw nothing, and the last one comes back in at (6,1) to (6,3),
    // which makes five cells in columns 6 to 8.
    Drawing drawing(grid, {7, 2}, 8);
    drawing.moveTo({11, 2});
    drawing.moveTo({11, 0});
    drawing.moveTo({6, 0});
    drawing.moveTo({6, 3});
    const DotGrid after = fromRows({
        ".....X...X",
        ".....XXX..",
        ".....X....",
    });
    EXPECT_EQ(picture(grid, 12), picture(after, 12));
    EXPECT_EQ(drawing.stroke().cells().size(), 5u);
    EXPECT_EQ(drawing.stroke().change(), PatternChange::columns(6, 8));
    drawing.stroke().revert(drawing.state());
    EXPECT_EQ(grid, before);
}

TEST(StrokeRecord, APressOffThePatternChangesNothing)
{
    const DotGrid grid = fromRows({"X.X.X.X.", ".X.X.X.X"});
    // In turn: one column past the width, column 0, row 0, one row past the last, and a column far
    // past the width. The press at (8,16) below is the last corner still inside.
    const CellPosition places[] = {{9, 1}, {0, 1}, {3, 0}, {3, 17}, {2049, 1}};
    for (const CellPosition& at : places)
        EXPECT_FALSE(StrokeRecord::start(grid, at, 8, 1).changesSomething()) << listed({at});
    const StrokeRecord press = StrokeRecord::start(grid, {8, 16}, 8, 1);
    EXPECT_TRUE(press.changesSomething());
    EXPECT_EQ(press.change(), PatternChange::cell(8, 16));
}

TEST(StrokeRecord, TakesInOnlyLaterPartsOfItsOwnStroke)
{
    const DotGrid grid;
    // The last argument is the stroke's serial. The refused segments differ from the accepted one
    // in just one thing, the serial or the state, while nextPress has the same serial and state
    // but is a press of its own.
    StrokeRecord stroke = StrokeRecord::start(grid, {1, 1}, 8, 7);
    const StrokeRecord own = StrokeRecord::segment(grid, {1, 1}, {3, 1}, true, 8, 7);
    const StrokeRecord otherStroke = StrokeRecord::segment(grid, {1, 1}, {3, 1}, true, 8, 8);
    const StrokeRecord otherState = StrokeRecord::segment(grid, {1, 1}, {3, 1}, false, 8, 7);
    const StrokeRecord nextPress = StrokeRecord::start(grid, {2, 1}, 8, 7);
    EXPECT_FALSE(stroke.absorb(otherStroke));
    EXPECT_FALSE(stroke.absorb(otherState));
    EXPECT_FALSE(stroke.absorb(nextPress));
    EXPECT_FALSE(stroke.absorb(ToggleRecord(2, 1)));
    EXPECT_NE(stroke.mergeKey(), EditRecord::NoMerge);
    EXPECT_NE(stroke.mergeKey(), ToggleRecord(2, 1).mergeKey());
    EXPECT_NE(stroke.mergeKey(), WidthRecord(8, 16).mergeKey());
    // The refused parts must not have left any cells behind.
    EXPECT_EQ(stroke.cells().size(), 1u);
    // This part begins on the cell of the press, and (1,1) must still be listed only once.
    EXPECT_TRUE(stroke.absorb(own));
    EXPECT_EQ(listed(stroke.cells()), "(1,1)(2,1)(3,1)");
}
