/*
 * Checks how a filter text made of description and pattern pairs, parted by bars, turns into the
 * name filters of a Qt file dialog. nameFilters() gives one entry for a pair and puts the pattern
 * in parentheses behind a description that does not already end in it. qtPatterns() is tested by
 * itself for the blank-separated form that those parentheses hold.
 */
#include "ui/common/DialogFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Filters = std::vector<std::string>;

// The closing group is compared without regard to case, and the blank before it is optional.
TEST(DialogFilter, DescriptionNamingItsPatternInAnotherCaseIsShownAsItIs)
{
    EXPECT_EQ(DialogFilter::nameFilters("テキストファイル (*.txt)|*.TXT"),
              Filters{"テキストファイル (*.txt)"});
    EXPECT_EQ(DialogFilter::nameFilters("Tavix-chanファイル (*.led)|*.LED"),
              Filters{"Tavix-chanファイル (*.led)"});
    EXPECT_EQ(DialogFilter::nameFilters("Tavix-chanファイル(*.led)|*.LED"),
              Filters{"Tavix-chanファイル(*.led)"});
}

TEST(DialogFilter, PatternIsAddedWhenTheDescriptionDoesNotNameIt)
{
    EXPECT_EQ(DialogFilter::nameFilters("テキスト|*.TXT"), Filters{"テキスト (*.TXT)"});
    // The group names *.bin and the pattern is *.dat, so the second group is appended behind the
    // first.
    EXPECT_EQ(DialogFilter::nameFilters("Data (*.bin)|*.dat"), Filters{"Data (*.bin) (*.dat)"});
    // A group counts only at the end of the description; here more text follows it.
    EXPECT_EQ(DialogFilter::nameFilters("(*.txt) notes|*.txt"), Filters{"(*.txt) notes (*.txt)"});
}

TEST(DialogFilter, EveryPairBecomesOneFilterInOrder)
{
    EXPECT_EQ(DialogFilter::nameFilters("Text (*.txt)|*.TXT|All|*"),
              (Filters{"Text (*.txt)", "All (*)"}));
}

TEST(DialogFilter, EmptyTextAndALoneDescriptionGiveNoFilter)
{
    EXPECT_EQ(DialogFilter::nameFilters(""), Filters{});
    EXPECT_EQ(DialogFilter::nameFilters("Text (*.txt)"), Filters{});
    // The third piece has no pattern to pair with and is dropped, while the pair before it stays.
    EXPECT_EQ(DialogFilter::nameFilters("Text (*.txt)|*.txt|Other"), Filters{"Text (*.txt)"});
}

TEST(DialogFilter, GlobsSeparatedBySemicolonsBecomeOneBlankSeparatedList)
{
    // Leading, doubled and trailing semicolons leave no empty globs: ";*.inc;;*.h;" gives two.
    const struct {
        const char* pattern;
        const char* qt;
    } cases[] = {
        {"*.inc;*.asm;*.txt;*.h;*.c;*.py", "*.inc *.asm *.txt *.h *.c *.py"},
        {"*.inc", "*.inc"},
        {"*.inc *.h", "*.inc *.h"},
        {";*.inc;;*.h;", "*.inc *.h"},
        {"*", "*"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogFilter::qtPatterns(c.pattern), c.qt) << c.pattern;
}

TEST(DialogFilter, AListOfGlobsReachesQtAsOneBlankSeparatedGroup)
{
    // Qt reads the last parenthesised group and splits it at blanks only.
    EXPECT_EQ(DialogFilter::nameFilters("データ文 (*.inc *.asm *.h)|*.inc;*.asm;*.h|すべてのファイル (*)|*"),
              (Filters{"データ文 (*.inc *.asm *.h)", "すべてのファイル (*)"}));
    EXPECT_EQ(DialogFilter::nameFilters("データ文|*.inc;*.H"), Filters{"データ文 (*.inc *.H)"});
    EXPECT_EQ(DialogFilter::nameFilters("データ文 (*.inc *.h)|*.INC;*.H"), Filters{"データ文 (*.inc *.h)"});
    EXPECT_EQ(DialogFilter::nameFilters("データ文 (*.inc)|*.inc;*.h"), Filters{"データ文 (*.inc) (*.inc *.h)"});
}
