/*
 * Checks three sets of rules that need no window: the names under which the editing tools are
 * stored, the pattern cell under a pointer position, and the pixel span of a column range. The
 * last two share the dot size and the scroll, counted in columns.
 */
#include "ui/EditTool.h"
#include "ui/PointerCell.h"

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
    // Names must match exactly: a capital, a trailing space or a line feed already leads to the
    // default tool.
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
    // Division must round down, not towards zero: x = -1 belongs to column 0, and x = -25 to
    // column -1. For x = 800 scrolled by 5, 800 / 24 gives 33, so the column is 33 + 1 + 5 = 39.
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
    EXPECT_EQ(PointerCell::at(5, 200, {110, 10, 0}, 0), (CellPosition{0, 0}));
}

TEST(PointerCell, ASpanCoversItsColumnsSquaresAndMovesWithTheScroll)
{
    struct Case {
        ColumnRange range;
        int dotSize, scroll;
        PointerCell::Span span;
    };
    // A span ends just past its last column and is not clipped at the left edge. Columns 3 to 5
    // scrolled by 4 run from (3 - 1 - 4) x 24 = -48 to (5 - 4) x 24 = 24.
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
