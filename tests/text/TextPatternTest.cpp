/*
 * Places rendered texts of chosen character widths into a DotGrid through TextPattern::make and
 * checks the width returned and the dots copied. The second test goes to the 2048-column limit and
 * past it, where make must throw and leave the grid as it was.
 */
#include "model/DotGrid.h"
#include "support/Renderings.h"
#include "text/TextError.h"
#include "text/TextPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextPattern, TheWidthIsTheTextsRoundedUpToEightAndAtLeastEight)
{
    // Widths are summed before rounding: 16 + 16 + 16 + 16 + 1 = 65 becomes 72.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 8}, {{8}, 8}, {{8, 1}, 16}, {{16, 16, 8}, 40}, {{7}, 8}, {{16, 16, 16, 16, 1}, 72},
    };
    for (const auto& [widths, width] : cases) {
        const auto rendered = Renderings::ofWidths(widths);
        DotGrid grid;
        EXPECT_EQ(TextPattern::make(rendered, grid), width);
        for (int c = 1; c <= width; ++c)
            EXPECT_EQ(grid.cell(c, 1), rendered.columns.cell(c, 1)) << c;
        EXPECT_FALSE(grid.cell(width + 1, 1));
    }
}

TEST(TextPattern, TheLastGridColumnIsTheLimitAndATextPastItSaysWhatFits)
{
    DotGrid grid;
    const auto full = Renderings::ofWidths({16, 2032});
    EXPECT_EQ(TextPattern::make(full, grid), 2048);
    EXPECT_TRUE(grid.cell(2048, 1));

    DotGrid untouched;
    // The first three characters end at 16 + 16 + 2000 = 2032; the fourth would end at 2049, one
    // past the limit, so three fit.
    const auto over = Renderings::ofWidths({16, 16, 2000, 17, 8});
    try {
        TextPattern::make(over, untouched);
        ADD_FAILURE() << "a text of 2057 columns was placed";
    } catch (const ETextError& error) {
        EXPECT_EQ(error.kind(), ETextError::Kind::TooWide);
        EXPECT_EQ(error.position(), 3);
        EXPECT_NE(error.message().find("2057 列"), std::string::npos) << error.message();
        EXPECT_NE(error.message().find("5 文字のうち最初の 3 文字"), std::string::npos) << error.message();
    }
    EXPECT_EQ(untouched, DotGrid{});
}

} // namespace
