/*
 * Pins down three pure rules behind the editing tools, without a window: the stored name of a
 * tool, the mapping between pixels and pattern cells, and the press, move and release logic of a
 * column selection. The cases sit in tables, and a failed one prints its input or step number.
 * Columns and rows count from 1, and a scroll of n hides the first n columns.
 */
#include "ui/edit/EditTool.h"
#include "ui/band/PointerCell.h"

#include <gtest/gtest.h>

TEST(EditTool, EachToolIsKeptUnderItsOwnNameAndAnythingElseIsTheDefault)
{
    struct Case {
        EditTool tool;
        std::string_view name;
    };
    const Case cases[] = {
        {EditTool::ToggleDot, "toggle"}, {EditTool::Draw, "draw"}, {EditTool::SelectColumns, "select"}};
    for (const Case& c : cases) {
        EXPECT_EQ(EditTools::settingName(c.tool), c.name);
        EXPECT_EQ(EditTools::fromSettingName(c.name), c.tool);
    }
    EXPECT_EQ(EditTools::Default, EditTool::ToggleDot);
    // Matching is exact: a capital, a trailing blank or newline, or a number falls back to the
    // default instead of being rejected.
    for (const std::string_view other : {"", "Draw", "draw ", "1", "select\n"})
        EXPECT_EQ(EditTools::fromSettingName(other), EditTool::ToggleDot) << other;
}

TEST(PointerCell, CellsReachBeyondThePatternAndTheBandOnBothSides)
{
    const Grid::Geometry band{110, 384, 24};
    struct Case {
        int x, y, scroll;
        CellPosition cell;
    };
    // Division must round down, not toward zero. At x = -25 with 24-pixel squares, floor gives -2,
    // hence column -1; truncation would give -1 and column 0. With scroll 5, x = 800 is square 33,
    // so column 33 + 1 + 5 = 39.
    const Case cases[] = {
        {0, 110, 0, {1, 1}},        {23, 133, 0, {1, 1}},       {24, 134, 0, {2, 2}},
        {12, 110 + 15 * 24, 0, {1, 16}}, {12, 110 + 16 * 24, 0, {1, 17}},
        {-1, 109, 0, {0, 0}},       {-24, 86, 0, {0, 0}},       {-25, 85, 0, {-1, -1}},
        {0, 110, 40, {41, 1}},      {800, 200, 5, {39, 4}},
    };
    for (const Case& c : cases) {
        const CellPosition cell = PointerCell::at(c.x, c.y, band, c.scroll);
        EXPECT_EQ(cell.column, c.cell.column) << c.x << "," << c.y << " scrolled " << c.scroll;
        EXPECT_EQ(cell.row, c.cell.row) << c.x << "," << c.y << " scrolled " << c.scroll;
    }
    // A square size of 0 must not reach the division; the answer is cell 0,0, which lies outside
    // the pattern.
    EXPECT_EQ(PointerCell::at(5, 200, {110, 10, 0}, 0), (CellPosition{0, 0}));
}

TEST(PointerCell, ASpanCoversItsColumnsSquaresAndMovesWithTheScroll)
{
    struct Case {
        ColumnRange range;
        int dotSize, scroll;
        PointerCell::Span span;
    };
    // Left is (first - 1 - scroll) * size and right is (last - scroll) * size, so the right end is
    // exclusive. Columns 3 to 5 at scroll 4 give -48 to 24: the hidden part stays negative and is
    // not cut.
    const Case cases[] = {
        {{1, 1}, 24, 0, {0, 24}},
        {{3, 5}, 24, 0, {48, 120}},
        {{3, 5}, 24, 2, {0, 72}},
        {{3, 5}, 24, 4, {-48, 24}},
        {{10, 12}, 7, 0, {63, 84}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointerCell::columnsSpan(c.range, c.dotSize, c.scroll), c.span)
            << c.range.first << ".." << c.range.last << " scrolled " << c.scroll;
}

#include "ui/edit/ColumnSelection.h"

TEST(ColumnSelection, DragsSelectClicksClearAndTheWidthCutsWhatIsShown)
{
    enum class Op { Press, Move, Release, Clear };
    struct Step {
        Op op;
        int column, x, width;
        bool changed;
        ColumnRange shown; // range(width) after the step
    };
    constexpr int drag = 10;
    const Step steps[] = {
        {Op::Move, 9, 300, 32, false, {}},          // no press yet
        {Op::Press, 5, 100, 32, false, {}},
        {Op::Move, 5, 109, 32, false, {}},          // not yet a drag
        {Op::Move, 7, 150, 32, true, {5, 7}},
        {Op::Move, 3, 50, 32, true, {3, 5}},        // back past the anchor
        {Op::Move, 3, 60, 32, false, {3, 5}},       // same columns
        {Op::Release, 0, 0, 32, false, {3, 5}},
        {Op::Move, 9, 300, 32, false, {3, 5}},      // no button held
        {Op::Release, 0, 0, 24, false, {3, 5}},
        {Op::Press, 20, 500, 32, false, {3, 5}},    // a press alone keeps it
        {Op::Move, 20, 505, 32, false, {3, 5}},
        {Op::Release, 0, 0, 32, true, {}},          // a click clears
        {Op::Press, 30, 700, 32, false, {}},
        {Op::Move, 40, 960, 32, true, {30, 32}},    // cut to the pattern
        {Op::Release, 0, 0, 31, false, {30, 31}},   // narrowed later
        {Op::Release, 0, 0, 24, false, {}},         // narrowed past it
        {Op::Press, 0, -5, 32, false, {30, 32}},    // left of the band
        {Op::Move, 4, 90, 32, true, {1, 4}},
        {Op::Release, 0, 0, 32, false, {1, 4}},
        {Op::Clear, 0, 0, 32, true, {}},
        {Op::Clear, 0, 0, 32, false, {}},
    };
    // One object runs through all the steps, so their order matters: each expected range rests on
    // the presses and moves before it.
    ColumnSelection selection;
    int k = 0;
    for (const Step& s : steps) {
        bool changed = false;
        switch (s.op) {
        case Op::Press: selection.press(s.column, s.x); break;
        case Op::Move: changed = selection.moveTo(s.column, s.x, s.width, drag); break;
        case Op::Release: changed = selection.release(); break;
        case Op::Clear: changed = selection.clear(); break;
        }
        EXPECT_EQ(changed, s.changed) << "step " << k;
        // The width cuts only the answer, not what is stored: 30 to 32 reads as empty at width 24
        // and is back at width 32.
        EXPECT_EQ(selection.range(s.width), s.shown) << "step " << k;
        ++k;
    }
}
