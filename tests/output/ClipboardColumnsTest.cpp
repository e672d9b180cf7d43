/*
 * Checks the two text forms in which a block of columns is written and read back. The own data is
 * 16 bare lines of 0 and 1 that keep the exact number of columns, while the pattern text carries a
 * header and is at least eight columns wide, so a narrow block comes back wider from it. Both
 * readers answer with an optional that stays empty for text they refuse. The tests of writing
 * share one three-column block, so the two forms can be compared directly.
 */
#include "output/ClipboardColumns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Column 1 has row 1 on, column 2 row 16, column 3 nothing.
ColumnBlock threeColumns()
{
    ColumnBlock block(3);
    block.setCell(1, 1, true);
    block.setCell(2, 16, true);
    return block;
}

std::string repeated(std::string_view line, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k)
        text += line;
    return text;
}

} // namespace

TEST(ClipboardColumns, OwnDataHoldsTheExactColumnsRowByRow)
{
    // One line for each of the 16 rows: row 1, fourteen empty rows, then row 16.
    const std::string expected = "100\n" + repeated("000\n", 14) + "010\n";
    EXPECT_EQ(ClipboardColumns::toOwnData(threeColumns()), expected);
    EXPECT_EQ(ClipboardColumns::fromOwnData(expected), threeColumns());
}

TEST(ClipboardColumns, TextIsAPatternFileAtLeastEightColumnsWide)
{
    const std::string expected = "Tavix\r\n#Date2024/01/02\r\n#X : 8 Y : 16\r\n10000000\r\n" +
                                 repeated("00000000\r\n", 14) + "01000000\r\n#END\r\n";
    EXPECT_EQ(ClipboardColumns::toPatternText(threeColumns(), "2024/01/02"), expected);

    const auto back = ClipboardColumns::fromPatternText(expected);
    ASSERT_TRUE(back);
    // The file says 8 columns and cannot tell padding from empty columns, so the block read back
    // has 3 + 5 = 8 and differs from the one written.
    ColumnBlock widened = threeColumns();
    widened.appendEmpty(5);
    EXPECT_EQ(*back, widened);
}

TEST(ClipboardColumns, PatternTextFromATextEditorWithLfEndsReads)
{
    // Neither the date line nor the end line is present, and the lines end in LF alone. Nine
    // columns show that the width need not be a multiple of eight; column 9 is on in row 2 only
    // and column 1 in all the other rows.
    std::string text = "Tavix\n#X : 9 Y : 16\n";
    for (int r = 1; r <= 16; ++r)
        text += r == 2 ? "000000001\n" : "100000000\n";
    const auto block = ClipboardColumns::fromPatternText(text);
    ASSERT_TRUE(block);
    ASSERT_EQ(block->columns(), 9);
    EXPECT_TRUE(block->cell(1, 1));
    EXPECT_FALSE(block->cell(1, 2));
    EXPECT_TRUE(block->cell(9, 2));
    EXPECT_FALSE(block->cell(9, 3));
}

TEST(ClipboardColumns, TextThatIsNoPatternFileGivesNoColumns)
{
    // The first line must be the exact word: lower case or a space in front is refused.
    for (const std::string_view text : {"", "hello", "tavix\r\n0101\r\n", " Tavix\r\n"})
        EXPECT_FALSE(ClipboardColumns::fromPatternText(text)) << text;
}

TEST(ClipboardColumns, OwnDataBreakingItsRulesGivesNoColumns)
{
    const std::string good = repeated("01\n", 16);
    ASSERT_TRUE(ClipboardColumns::fromOwnData(good));
    // Each case departs from the accepted text above: no text, a line too few or too many, one
    // line longer or shorter than the rest, a digit other than 0 and 1, CR LF ends, no final LF,
    // lines without columns, and 2049 columns.
    const std::string cases[] = {
        "",
        repeated("01\n", 15),
        repeated("01\n", 17),
        repeated("01\n", 15) + "011\n",
        repeated("01\n", 15) + "0\n",
        repeated("01\n", 15) + "02\n",
        repeated("01\r\n", 16),
        good.substr(0, good.size() - 1),
        repeated("\n", 16),
        repeated(std::string(2049, '1') + "\n", 16),
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(ClipboardColumns::fromOwnData(bytes)) << bytes.substr(0, 40);
}

TEST(ClipboardColumns, OwnDataReachesTheGridsWidth)
{
    // 2048 columns is the most that is accepted; one more is refused in the test above.
    const auto block = ClipboardColumns::fromOwnData(repeated(std::string(2047, '0') + "1\n", 16));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->columns(), 2048);
    EXPECT_TRUE(block->cell(2048, 16));
    EXPECT_FALSE(block->cell(2047, 16));
}
