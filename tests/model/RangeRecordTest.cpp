/*
 * Checks RangeRecord, which edits a run of whole columns, against two independent sources: small
 * patterns drawn by hand, and columns held as strings and rearranged with standard algorithms.
 * Each record is built from the untouched grid, then applied and reverted, and the drawn cases are
 * applied once more. Ranges are inclusive, count from 1 and are cut to the pattern's width, so
 * columns beyond the width must survive every edit. The last tests cover the cutting rules of
 * ColumnRange and the copying and overwriting of column blocks.
 */
#include "model/RangeEdits.h"
#include "model/RangeRecord.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using GridText::column;
using GridText::fromRows;
using Kind = RangeRecord::Kind;

namespace {

// Columns 1..10 of every row, for a readable failure.
std::string picture(const DotGrid& grid)
{
    std::string text;
    for (int r = 1; r <= DotGrid::Rows; ++r)
        text += GridText::row(grid, r, 1, 10) + "\n";
    return text;
}

// Rows 1..3 of the pattern the table works on: eight columns of pattern
// and two beyond its width, which no range edit may touch.
const std::vector<std::string_view> handDrawn = {
    "XX...X.. X.",
    ".X.X..X. .X",
    "X......X XX",
};

// The vector's first entry is row 1. Rows without an entry stay off, so a drawing needs only the
// rows that hold dots.
DotGrid gridOf(const std::vector<std::string_view>& rows)
{
    DotGrid grid;
    int r = 1;
    for (auto row : rows)
        GridText::setRow(grid, r++, row);
    return grid;
}

struct RangeCase {
    const char* name;
    Kind kind;
    ColumnRange range;
    int width;
    // Rows from row 1 on; rows not given are all off.
    std::vector<std::string_view> after;
};

// Every drawing shows columns 9 and 10 as well, because the whole grid is compared. Flip sends row
// r to 17 - r: column 2 is lit in rows 1 and 2, so its dots arrive in rows 16 and 15, after eleven
// empty rows. Remove closes the gap from the right and switches off as many columns at the end of
// the width: taking 2..3 out of 8 moves 4..8 to 2..6 and leaves 7 and 8 off.
const RangeCase rangeCases[] = {
    {"clear 2..6", Kind::Clear, {2, 6}, 8, {
        "X....... X.",
        "......X. .X",
        "X......X XX"}},
    {"clear a range past the width stops at it", Kind::Clear, {7, 10}, 8, {
        "XX...X.. X.",
        ".X.X.... .X",
        "X....... XX"}},
    {"mirror 2..5", Kind::Mirror, {2, 5}, 8, {
        "X...XX.. X.",
        "..X.X.X. .X",
        "X......X XX"}},
    {"mirror the whole width", Kind::Mirror, {1, 8}, 8, {
        "..X...XX X.",
        ".X..X.X. .X",
        "X......X XX"}},
    {"flip 2..3", Kind::Flip, {2, 3}, 8, {
        "X....X.. X.",
        "...X..X. .X",
        "X......X XX",
        "", "", "", "", "", "", "", "", "", "", "",
        ".X.........",
        ".X........."}},
    {"invert 3..4", Kind::Invert, {3, 4}, 8, {
        "XXXX.X.. X.",
        ".XX...X. .X",
        "X.XX...X XX",
        "..XX", "..XX", "..XX", "..XX", "..XX", "..XX", "..XX", "..XX", "..XX", "..XX",
        "..XX", "..XX", "..XX"}},
    {"shift 2..6 left", Kind::RotateLeft, {2, 6}, 8, {
        "X...XX.. X.",
        "..X..XX. .X",
        "X......X XX"}},
    {"shift 2..6 right", Kind::RotateRight, {2, 6}, 8, {
        "XXX..... X.",
        "..X.X.X. .X",
        "X......X XX"}},
    {"shift left within the width only", Kind::RotateLeft, {6, 12}, 8, {
        "XX.....X X.",
        ".X.X.X.. .X",
        "X.....X. XX"}},
    {"shift one column changes nothing", Kind::RotateRight, {4, 4}, 8, {
        "XX...X.. X.",
        ".X.X..X. .X",
        "X......X XX"}},
    {"remove 2..3", Kind::Remove, {2, 3}, 8, {
        "X..X.... X.",
        ".X..X... .X",
        "X....X.. XX"}},
    {"remove the last two columns", Kind::Remove, {7, 8}, 8, {
        "XX...X.. X.",
        ".X.X.... .X",
        "X....... XX"}},
    {"remove 6..7, ending one column before the last", Kind::Remove, {6, 7}, 8, {
        "XX...... X.",
        ".X.X.... .X",
        "X....X.. XX"}},
    {"remove the whole width", Kind::Remove, {1, 8}, 8, {
        "........ X.",
        "........ .X",
        "........ XX"}},
    {"remove 2..3 of a width of ten moves the columns past eight", Kind::Remove, {2, 3}, 10, {
        "X..X..X. ..",
        ".X..X..X ..",
        "X....XXX .."}},
};

} // namespace

TEST(RangeRecord, EachEditGivesTheDrawnDotsAndUndoesToTheStart)
{
    const DotGrid before = gridOf(handDrawn);
    for (const RangeCase& c : rangeCases) {
        SCOPED_TRACE(c.name);
        const DotGrid expected = gridOf(c.after);
        DotGrid grid = before;
        PatternState state(grid, c.width);
        RangeRecord record(grid, c.kind, c.range, c.width);
        // This holds even for the shift of a single column, which alters no dot. The answer
        // depends on whether the range meets the pattern, not on whether the dots come out
        // different.
        EXPECT_TRUE(record.changesSomething());
        record.apply(state);
        // The pictures make a failure legible but cover just ten columns; the comparison of the
        // grids after it covers all 2048.
        EXPECT_EQ(picture(grid), picture(expected));
        EXPECT_EQ(grid, expected);
        record.revert(state);
        EXPECT_EQ(picture(grid), picture(before));
        EXPECT_EQ(grid, before);
        record.apply(state);
        EXPECT_EQ(grid, expected) << "applied again after the undo";
        EXPECT_EQ(state.width(), c.width);
    }
}

TEST(RangeRecord, ARangeOutsideThePatternIsNoEditForAnyKind)
{
    const DotGrid before = gridOf(handDrawn);
    for (const Kind kind : {Kind::Clear, Kind::Mirror, Kind::Flip, Kind::Invert, Kind::RotateLeft,
                            Kind::RotateRight, Kind::Remove}) {
        DotGrid grid = before;
        PatternState state(grid, 8);
        // Columns 9 and 10 exist in the grid and hold dots, but lie past the width of 8. An edit
        // checked against the grid's end instead of the width would show here.
        RangeRecord record(grid, kind, {9, 10}, 8);
        RangeRecord none(grid, kind, ColumnRange{}, 8);
        EXPECT_FALSE(none.changesSomething());
        none.apply(state);
        EXPECT_FALSE(record.changesSomething());
        record.apply(state);
        EXPECT_EQ(grid, before);
        record.revert(state);
        EXPECT_EQ(grid, before);
    }
}

// A second way to the same results: the columns as strings, rearranged
// with the standard algorithms, for ranges and widths up to the grid's end.
namespace {

// Column c is stored at index c - 1, which expectedEdit relies on when it turns a range into
// iterators.
std::vector<std::string> columnsOf(const DotGrid& grid)
{
    std::vector<std::string> columns;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        columns.push_back(column(grid, c));
    return columns;
}

// The inclusive range first..last becomes the half-open [first - 1, last). Nothing is cut here, so
// callers must pass 1 <= first <= last <= width <= 2048.
void expectedEdit(std::vector<std::string>& cols, Kind kind, int first, int last, int width)
{
    const auto begin = cols.begin() + (first - 1);
    const auto end = cols.begin() + last;
    const std::string off(DotGrid::Rows, '.');
    switch (kind) {
    case Kind::Clear: std::fill(begin, end, off); break;
    case Kind::Mirror: std::reverse(begin, end); break;
    case Kind::Flip:
        for (auto it = begin; it != end; ++it)
            std::reverse(it->begin(), it->end());
        break;
    case Kind::Invert:
        for (auto it = begin; it != end; ++it)
            for (char& ch : *it)
                ch = ch == 'X' ? '.' : 'X';
        break;
    // The first column leaves on the left and comes back at the end of the range. For a single
    // column, begin + 1 equals end and nothing moves.
    case Kind::RotateLeft: std::rotate(begin, begin + 1, end); break;
    case Kind::RotateRight: std::rotate(begin, end - 1, end); break;
    case Kind::Remove: {
        const auto widthEnd = cols.begin() + width;
        // std::rotate returns where the removed columns now begin, and from there to the width is
        // switched off. For 3..17 of 40, columns 18 to 40 move to 3 to 25, and 26 to 40 go off. If
        // the range ends at the width, it returns begin, so the whole range goes off.
        const auto moved = std::rotate(begin, end, widthEnd);
        std::fill(moved, widthEnd, off);
        break;
    }
    }
}

} // namespace

TEST(RangeRecord, MatchesTheColumnsRearrangedAsStringsUpToTheGridsEnd)
{
    const auto before = std::make_unique<DotGrid>(GridText::random(7));
    const std::vector<std::string> start = columnsOf(*before);
    struct Span {
        int first, last, width;
    };
    // The spans include a single column, even and odd lengths (mirroring an odd one leaves its
    // middle column in place), whole patterns, and ranges that end at the grid's last column.
    const Span spans[] = {{1, 1, 8}, {1, 2, 8}, {3, 17, 40}, {2040, 2048, 2048}, {1, 2048, 2048},
                          {2047, 2048, 2048}, {100, 1500, 2000}, {1, 7, 7}};
    auto grid = std::make_unique<DotGrid>();
    for (const Kind kind : {Kind::Clear, Kind::Mirror, Kind::Flip, Kind::Invert, Kind::RotateLeft,
                            Kind::RotateRight, Kind::Remove})
        for (const Span& s : spans) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", " << s.first << ".."
                                            << s.last << " of " << s.width);
            std::vector<std::string> expected = start;
            expectedEdit(expected, kind, s.first, s.last, s.width);
            *grid = *before;
            PatternState state(*grid, s.width);
            RangeRecord record(*grid, kind, {s.first, s.last}, s.width);
            record.apply(state);
            ASSERT_EQ(columnsOf(*grid), expected);
            record.revert(state);
            ASSERT_EQ(*grid, *before);
        }
}

TEST(RangeRecord, ChangesItsRangeAndRemovingAlsoTheColumnsUpToTheWidth)
{
    // The grid is empty on purpose: the reported columns follow from kind, range and width, even
    // where no dot would change.
    const DotGrid grid;
    for (const Kind kind : {Kind::Clear, Kind::Mirror, Kind::Flip, Kind::Invert, Kind::RotateLeft,
                            Kind::RotateRight})
        EXPECT_EQ(RangeRecord(grid, kind, {3, 6}, 40).change(), PatternChange::columns(3, 6));
    // Removing 3..6 moves columns 7 to 40 to 3 to 36 and clears 37 to 40, so everything from 3 up
    // to the width may change.
    EXPECT_EQ(RangeRecord(grid, Kind::Remove, {3, 6}, 40).change(), PatternChange::columns(3, 40));
    EXPECT_EQ(RangeRecord(grid, Kind::Mirror, {30, 50}, 40).change(),
              PatternChange::columns(30, 40));
}

TEST(ColumnRange, BetweenOrdersAndCutsToThePattern)
{
    struct Case {
        int a, b, width;
        ColumnRange expected;
    };
    // The ends may come in either order and lie outside the pattern. 0..5 loses its column 0, and
    // 30..40 is cut at 32. A width of 3000 does not help, since the grid ends at 2048. Ranges with
    // nothing left have to compare equal to a default ColumnRange.
    const Case cases[] = {
        {3, 7, 32, {3, 7}},     {7, 3, 32, {3, 7}},       {5, 5, 32, {5, 5}},
        {0, 5, 32, {1, 5}},     {-4, 0, 32, {}},          {30, 40, 32, {30, 32}},
        {40, 50, 32, {}},       {1, 3000, 3000, {1, 2048}}, {2048, 2048, 2048, {2048, 2048}},
    };
    for (const Case& c : cases) {
        const ColumnRange range = ColumnRange::between(c.a, c.b, c.width);
        EXPECT_EQ(range, c.expected) << c.a << ".." << c.b << " of " << c.width;
        EXPECT_EQ(range.count(), c.expected.last >= c.expected.first
                                     ? c.expected.last - c.expected.first + 1 : 0);
    }
    EXPECT_EQ(ColumnRange::whole(8), (ColumnRange{1, 8}));
    // Cutting keeps the order and never makes an empty range whole.
    EXPECT_EQ((ColumnRange{5, 40}).cutTo(32), (ColumnRange{5, 32}));
    // A last column before the first means empty. Cutting must not swap the two ends, or 5..4
    // would turn into a real range of two columns.
    EXPECT_TRUE((ColumnRange{5, 4}).cutTo(32).empty());
    EXPECT_TRUE(ColumnRange{}.cutTo(32).empty());
    EXPECT_TRUE((ColumnRange{33, 40}).cutTo(32).empty());
    EXPECT_TRUE(ColumnRange::between(40, 50, 32).empty());
}

TEST(RangeEdit, CopyTakesTheRangesColumnsAndOverwritePutsThemElsewhere)
{
    const DotGrid source = gridOf(handDrawn);
    const ColumnBlock block = RangeEdit::copy(source, {2, 4});
    ASSERT_EQ(block.columns(), 3);
    DotGrid target = fromRows({"........", "XXXXXXXX"});
    // Columns 2 to 4 of the source land on 5 to 7. Off dots are written too: row 2 brings X.X,
    // which switches off the lit dot in column 6.
    RangeEdit::overwrite(target, block, 5);
    EXPECT_EQ(target, fromRows({"....X...", "XXXXX.XX", "........"}));

    // Columns that would pass the grid's end are dropped.
    DotGrid edge;
    // Only two of the three columns fit, at 2047 and 2048; the third would need column 2049.
    RangeEdit::overwrite(edge, block, 2047);
    EXPECT_EQ(column(edge, 2047), column(source, 2));
    EXPECT_EQ(column(edge, 2048), column(source, 3));
}
