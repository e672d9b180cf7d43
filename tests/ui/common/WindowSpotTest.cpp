#include "ui/common/WindowSpot.h"

#include <gtest/gtest.h>

using WindowSpot::Box;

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
        {"nowhere: right, pushed onto the screen", {0, 0, 1920, 1080}, 400, 300, fullHd, {1520, 0, 400, 300}},
        {"larger than the screen: its corner shows", {0, 0, 800, 600}, 2000, 1000, {0, 0, 1024, 768},
         {0, 0, 2000, 1000}},
    };
    for (const auto& c : cases) {
        const Box got = WindowSpot::beside(c.main, c.width, c.height, c.screen);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got.x << "," << got.y;
    }
}
