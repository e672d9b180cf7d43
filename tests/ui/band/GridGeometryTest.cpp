#include "ui/band/GridGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The window's design size: a client area 833 x 538 with a 110-pixel panel,
// a 17-pixel scroll bar and a 19-pixel status bar.
const Grid::Geometry Design = Grid::bandGeometry(538, 110, 17, 19);

TEST(BandGeometry, DesignSizeGivesABandOf392PixelsWith24PixelDots)
{
    EXPECT_EQ(Design, (Grid::Geometry{110, 392, 24}));
}

TEST(BandGeometry, BandLowerThan16PixelsHoldsNoDots)
{
    EXPECT_EQ(Grid::bandGeometry(146 + 15, 110, 17, 19).dotSize, 0);
    EXPECT_EQ(Grid::bandGeometry(146 + 16, 110, 17, 19).dotSize, 1);
    EXPECT_LT(Grid::bandGeometry(100, 110, 17, 19).height, 0);
    EXPECT_EQ(Grid::bandGeometry(100, 110, 17, 19).dotSize, -2);
}

struct HitCase {
    int x, y, scroll, width;
    std::optional<Grid::Cell> expected;

    friend std::ostream& operator<<(std::ostream& out, const HitCase& c)
    {
        return out << "(" << c.x << ", " << c.y << ") p=" << c.scroll << " W=" << c.width;
    }
};

class HitTestCases : public testing::TestWithParam<HitCase> {};

TEST_P(HitTestCases, MapsClientPointToCell)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(Grid::hitTest(c.x, c.y, Design, c.scroll, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Design, HitTestCases,
    testing::Values(
        HitCase{100, 200, 0, 32, Grid::Cell{5, 4}},
        HitCase{0, 110, 0, 32, Grid::Cell{1, 1}},
        HitCase{100, 200, 3, 32, Grid::Cell{8, 4}},       // scrolled by three columns
        HitCase{767, 493, 0, 32, Grid::Cell{32, 16}},     // last pixel of the last dot
        HitCase{768, 200, 0, 32, std::nullopt},           // right of column W
        HitCase{100, 494, 0, 32, std::nullopt},           // the strip below row 16
        HitCase{0, 200, 31, 32, Grid::Cell{32, 4}},       // p = W - 1: column W at the left
        HitCase{0, 200, 32, 32, std::nullopt},            // p = W: no dots at all
        HitCase{-1, 200, 0, 32, std::nullopt},            // left of the band, mouse held
        HitCase{100, 109, 0, 32, std::nullopt},           // above the band, mouse held
        HitCase{832, 200, 0, 2048, Grid::Cell{35, 4}}));

TEST(HitTest, BandWithoutDotsHitsNothing)
{
    const Grid::Geometry flat = Grid::bandGeometry(150, 110, 17, 19);
    ASSERT_EQ(flat.dotSize, 0);
    EXPECT_EQ(Grid::hitTest(0, 110, flat, 0, 32), std::nullopt);
    EXPECT_EQ(Grid::hitTest(0, 110, Grid::bandGeometry(100, 110, 17, 19), 0, 32), std::nullopt);
}

TEST(DotSquare, CornerOfTheSquareUnderThePoint)
{
    EXPECT_EQ(Grid::dotLeft(100, 24), 96);
    EXPECT_EQ(Grid::dotLeft(95, 24), 72);
    EXPECT_EQ(Grid::dotTop(4, Design), 110 + 72);
    EXPECT_EQ(Grid::dotTop(1, Design), 110);
}

struct ReadoutCase {
    int x, y, scroll, width;
    std::optional<std::string> expected;

    friend std::ostream& operator<<(std::ostream& out, const ReadoutCase& c)
    {
        return out << "(" << c.x << ", " << c.y << ") p=" << c.scroll << " W=" << c.width;
    }
};

class ReadoutCases : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutCases, ShowsZeroBasedColumnAndRowOrNothing)
{
    const ReadoutCase& c = GetParam();
    EXPECT_EQ(Grid::readout(c.x, c.y, Design, c.scroll, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Design, ReadoutCases,
    testing::Values(
        ReadoutCase{100, 200, 0, 32, "X : 4  Y : 3"},
        ReadoutCase{0, 110, 5, 32, "X : 5  Y : 0"},      // top-left dot shows p and 0
        ReadoutCase{767, 493, 0, 32, "X : 31  Y : 15"},
        ReadoutCase{768, 200, 0, 32, std::nullopt},      // right of column W
        ReadoutCase{100, 494, 0, 32, std::nullopt},      // strip below row 16
        ReadoutCase{100, 100, 0, 32, "X : 4  Y : 0"},    // less than a dot above the band
        ReadoutCase{100, 80, 0, 32, "X : 4  Y : -1"},    // further above
        ReadoutCase{-30, 200, 0, 32, "X : -1  Y : 3"})); // left of the band at p = 0

TEST(Readout, BandWithoutDotsGivesNoReadout)
{
    EXPECT_EQ(Grid::readout(10, 120, Grid::bandGeometry(150, 110, 17, 19), 0, 32), std::nullopt);
}

TEST(VisibleColumns, WholeBandShowsOnlyWhatFitsTheWindow)
{
    EXPECT_EQ(Grid::visibleColumns(0, 832, 24, 0, 32), (Grid::ColumnRange{0, 31}));
    EXPECT_EQ(Grid::visibleColumns(0, 832, 24, 0, 2048), (Grid::ColumnRange{0, 34}));
    EXPECT_EQ(Grid::visibleColumns(0, 832, 24, 2040, 2048), (Grid::ColumnRange{0, 7}));
}

TEST(VisibleColumns, ExposedStripShowsTheColumnsItMeets)
{
    EXPECT_EQ(Grid::visibleColumns(96, 119, 24, 0, 32), (Grid::ColumnRange{4, 4}));
    EXPECT_EQ(Grid::visibleColumns(95, 120, 24, 0, 32), (Grid::ColumnRange{3, 5}));
    EXPECT_EQ(Grid::visibleColumns(-50, 10, 24, 0, 32), (Grid::ColumnRange{0, 0}));
}

TEST(VisibleColumns, NoColumnsWhenNothingIsShown)
{
    EXPECT_TRUE(Grid::visibleColumns(0, 832, 24, 32, 32).empty());   // p = W
    EXPECT_TRUE(Grid::visibleColumns(768, 832, 24, 0, 32).empty());  // right of W
    EXPECT_TRUE(Grid::visibleColumns(0, 832, 0, 0, 32).empty());     // no dot size
    EXPECT_TRUE(Grid::visibleColumns(0, 832, 24, 40, 32).empty());   // p past W
}

TEST(VisibleRows, RowsMetByTheExposedHeight)
{
    EXPECT_EQ(Grid::visibleRows(0, 537, Design), (Grid::ColumnRange{0, 15}));
    EXPECT_EQ(Grid::visibleRows(182, 205, Design), (Grid::ColumnRange{3, 3}));
    EXPECT_TRUE(Grid::visibleRows(494, 501, Design).empty()); // the strip under row 16
    EXPECT_TRUE(Grid::visibleRows(0, 109, Design).empty());   // the panel
}

} // namespace
