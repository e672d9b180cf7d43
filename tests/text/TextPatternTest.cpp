#include "model/DotGrid.h"
#include "text/TextError.h"
#include "text/TextPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A rendering of characters of the given widths, no spacing, with the
// last column of each character lit on row 1.
TextRenderer::Rendered renderingOf(const std::vector<int>& widths)
{
    TextRenderer::Rendered rendered;
    int end = 0;
    for (const int width : widths)
        rendered.characterEnds.push_back(end += width);
    rendered.columns = ColumnBlock(end);
    for (const int last : rendered.characterEnds)
        rendered.columns.setCell(last, 1, true);
    return rendered;
}

TEST(TextPattern, TheWidthIsTheTextsRoundedUpToEightAndAtLeastEight)
{
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 8}, {{8}, 8}, {{8, 1}, 16}, {{16, 16, 8}, 40}, {{7}, 8}, {{16, 16, 16, 16, 1}, 72},
    };
    for (const auto& [widths, width] : cases) {
        const auto rendered = renderingOf(widths);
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
    const auto full = renderingOf({16, 2032});
    EXPECT_EQ(TextPattern::make(full, grid), 2048);
    EXPECT_TRUE(grid.cell(2048, 1));

    DotGrid untouched;
    const auto over = renderingOf({16, 16, 2000, 17, 8});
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
