#include "support/Renderings.h"
#include "text/TextPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextPlacement, WidthGrowthAndWhatFitsAtTheColumn)
{
    using ColumnPlacement::Mode;
    const struct {
        std::vector<int> widths;
        int width;
        int at;
        Mode mode;
        std::optional<int> widthAfter;
        int fitting;
    } cases[] = {
        // 16 + 8 columns inserted at column 5 of 32: the end moves to 56.
        {{16, 8}, 32, 5, Mode::Insert, 56, 2},
        // Overwritten at column 20 of 32: the text ends at 43, within 48.
        {{16, 8}, 32, 20, Mode::Overwrite, 48, 2},
        // Overwritten within the pattern: no growth.
        {{16, 8}, 32, 1, Mode::Overwrite, 32, 2},
        // An insert into a full pattern has no room at all.
        {{8}, 2048, 1, Mode::Insert, std::nullopt, 0},
        // 2040 columns leave 8 free for an insert: one 8-wide character of two.
        {{8, 8}, 2040, 100, Mode::Insert, std::nullopt, 1},
        {{8}, 2040, 100, Mode::Insert, 2048, 1},
        // Overwriting from column 2033 leaves 16 columns: 16 + 8 passes them.
        {{16, 8}, 32, 2033, Mode::Overwrite, std::nullopt, 1},
        {{16}, 32, 2033, Mode::Overwrite, 2048, 1},
    };
    for (const auto& c : cases) {
        const TextPlacement placement = placeText(Renderings::ofWidths(c.widths), c.width, c.at, c.mode);
        EXPECT_EQ(placement.widthBefore, c.width);
        EXPECT_EQ(placement.widthAfter, c.widthAfter) << c.at;
        EXPECT_EQ(placement.refused(), !c.widthAfter);
        EXPECT_EQ(placement.fitting, c.fitting) << c.at;
        EXPECT_EQ(placement.characters, int(c.widths.size()));
    }
}

} // namespace
