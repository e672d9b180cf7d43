#include "ui/common/CaptionFit.h"

#include <gtest/gtest.h>

TEST(CaptionFit, CaptionPlusFiveSquaresOfTheTitleBar)
{
    // {caption advance, title bar height, width}: icon, three buttons and
    // two half-square paddings are five squares.
    const int cases[][3] = {{0, 0, 0}, {0, 20, 100}, {221, 0, 221}, {221, 18, 311}, {300, 24, 420}};
    for (const auto& c : cases)
        EXPECT_EQ(CaptionFit::windowWidth(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}
