#include "ui/common/WindowSpot.h"

#include <gtest/gtest.h>

using WindowSpot::Box;

namespace {

// The band of a main window's frame: the frame's border, caption and menu
// bar and the panel above it, the scroll bar and status bar below it.
Box bandOf(const Box& main)
{
    return {main.x + 4, main.y + 160, main.width - 8, main.height - 200};
}

} // namespace

TEST(WindowSpot, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const Box fullHd{0, 0, 1920, 1080};
    const struct {
        const char* name;
        Box main;
        int width;
        int height;
        Box screen;
        Box expected;
    } cases[] = {
        {"right", {100, 100, 841, 592}, 400, 300, fullHd, {941, 100, 400, 300}},
        {"left, no room on the right", {1000, 100, 841, 592}, 400, 300, fullHd, {600, 100, 400, 300}},
        {"below, too wide for either side", {540, 100, 841, 592}, 800, 260, fullHd, {540, 692, 800, 260}},
        {"above, no room below", {540, 500, 841, 560}, 800, 260, fullHd, {540, 240, 800, 260}},
        {"slid up along the right edge", {100, 900, 841, 150}, 400, 300, fullHd, {941, 780, 400, 300}},
        {"on a second screen", {2000, 100, 841, 592}, 400, 300, {1920, 0, 1280, 1024}, {2000, 692, 400, 300}},
        // No side has room: the band's rows 160..1040 lose 140 rows at
        // the top against 260 at the bottom; across, all places cover
        // 396 columns, and the one in line with the main window wins.
        {"nowhere: at the top, over the panel", {0, 0, 1920, 1080}, 400, 300, fullHd, {0, 0, 400, 300}},
        {"larger than the screen: its corner shows", {0, 0, 800, 600}, 2000, 1000, {0, 0, 1024, 768},
         {0, 0, 2000, 1000}},
    };
    for (const auto& c : cases) {
        const Box got = WindowSpot::spot(c.main, bandOf(c.main), c.width, c.height, c.screen);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x << "," << got.y;
    }
}

// Where no side of the main window has room, the window goes where it
// covers the fewest pixels of the band.
TEST(WindowSpot, WithoutRoomBesideItCoversTheLeastOfTheBand)
{
    const Box screen{0, 0, 1280, 800};
    const struct {
        const char* name;
        Box main;
        Box band;
        int width;
        int height;
        Box expected;
    } cases[] = {
        // The band's rows 264..656: 72 rows above them hold the preview
        // whole, in line with the main window.
        {"above the band, over the panel", {219, 104, 841, 592}, {223, 264, 833, 392}, 640, 240,
         {219, 24, 640, 240}},
        // Rows: 336 covered at the top of the screen, 392 at its bottom.
        // Columns: 476 at the right end, 477 at the left, 696 in line.
        {"the fewest pixels when all cover some", {219, 104, 841, 592}, {223, 264, 833, 392}, 700, 600,
         {580, 0, 700, 600}},
        // Rows 160..640: the 150 rows below them cover none, though the
        // window overlaps the main window's scroll bar and status bar.
        {"below the band, over the scroll bar", {0, 0, 1280, 700}, {4, 160, 1272, 480}, 1000, 150,
         {0, 640, 1000, 150}},
        // The band's bottom lies below the lowest place on the screen.
        {"below the band, cut to the screen", {0, 0, 1280, 650}, {4, 160, 1272, 450}, 1000, 200,
         {0, 600, 1000, 200}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WindowSpot::beside(c.main, c.width, c.height, screen)) << c.name;
        const Box got = WindowSpot::spot(c.main, c.band, c.width, c.height, screen);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x << "," << got.y;
    }
}
