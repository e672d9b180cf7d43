// The bytes of the two MAX7219 module types on one hand-drawn pattern;
// each expected byte was worked out by hand from the drawing and the
// modules' wiring.
#include "model/DotGrid.h"
#include "output/Board.h"
#include "output/BoardBytes.h"
#include "output/ColumnBytes.h"
#include "output/Max7219Layout.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lit: x = 0 and x = 9 on row 0, x = 7 on row 8, x = 15 on row 15 (x and
// rows from 0).
DotGrid worked()
{
    DotGrid grid;
    GridText::setRow(grid, 1, "X....... .X......");
    GridText::setRow(grid, 9, ".......X ........");
    GridText::setRow(grid, 16, "........ .......X");
    return grid;
}

// 32 bytes: [chain][digit 1..8][module], all 0 but the given ones.
Bytes withBytes(std::initializer_list<std::pair<int, std::uint8_t>> set)
{
    Bytes bytes(32, 0);
    for (const auto& [index, value] : set)
        bytes[std::size_t(index)] = value;
    return bytes;
}

int at(int chain, int digit, int module)
{
    return chain * 16 + (digit - 1) * 2 + module;
}

} // namespace

TEST(Max7219Layout, Fc16DigitsAreRowsWithTheLeftmostColumnInBit7)
{
    const Bytes expected = withBytes({{at(0, 1, 0), 0x80}, {at(0, 1, 1), 0x40}, {at(1, 1, 0), 0x01},
                                      {at(1, 8, 1), 0x01}});
    EXPECT_EQ(Max7219::boardBytes(ColumnBytes::fromGrid(worked(), 16, 16), Max7219::Module::Fc16), expected);
}

TEST(Max7219Layout, GenericDigitsAreColumnsFromTheRightWithTheTopRowInBit7)
{
    const Bytes expected = withBytes({{at(0, 8, 0), 0x80}, {at(0, 7, 1), 0x80}, {at(1, 1, 0), 0x80},
                                      {at(1, 1, 1), 0x01}});
    EXPECT_EQ(Max7219::boardBytes(ColumnBytes::fromGrid(worked(), 16, 16), Max7219::Module::Generic), expected);
}

TEST(Max7219Layout, BoardBytesPadANarrowPatternWithDarkColumnsBeyondItsWidth)
{
    // W = 9 keeps x = 0 and x = 7 but not x = 9 or x = 15, whatever the
    // grid holds there; fc16:1 takes two modules for it.
    const auto bytes = BoardBytes::make(worked(), 9, *Boards::parseBoard("max7219-fc16:1").board);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->columns, 16);
    EXPECT_EQ(bytes->binaryPerLine, 2);
    EXPECT_EQ(bytes->stream, withBytes({{at(0, 1, 0), 0x80}, {at(1, 1, 0), 0x01}}));

    // On fc16:4 the same pattern fills 32 columns: 4 bytes per digit.
    const auto wide = BoardBytes::make(worked(), 16, *Boards::parseBoard("max7219-generic:4").board);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->columns, 32);
    Bytes expected(64, 0);
    expected[std::size_t((8 - 1) * 4 + 0)] = 0x80;
    expected[std::size_t((7 - 1) * 4 + 1)] = 0x80;
    expected[std::size_t(32 + 0)] = 0x80;
    expected[std::size_t(32 + 1)] = 0x01;
    EXPECT_EQ(wide->stream, expected);
}
