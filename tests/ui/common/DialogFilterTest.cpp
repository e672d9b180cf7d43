#include "ui/common/DialogFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Filters = std::vector<std::string>;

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
    EXPECT_EQ(DialogFilter::nameFilters("Data (*.bin)|*.dat"), Filters{"Data (*.bin) (*.dat)"});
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
    EXPECT_EQ(DialogFilter::nameFilters("Text (*.txt)|*.txt|Other"), Filters{"Text (*.txt)"});
}
