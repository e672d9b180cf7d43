/*
 * Compares the note sentences word for word, built from plain numbers and character codes without
 * a dialog or a font.
 */
#include "ui/text/TextEntryNotes.h"

#include <gtest/gtest.h>

namespace {

// An after without a value stands for text that would pass the width limit.
TextPlacement placementOf(int before, std::optional<int> after, int fitting, int characters)
{
    TextPlacement placement;
    placement.widthBefore = before;
    placement.widthAfter = after;
    placement.fitting = fitting;
    placement.characters = characters;
    return placement;
}

TEST(TextEntryNotes, SayWhereTheTextGoesAndWhatItDoesToTheWidth)
{
    using ColumnPlacement::Mode;
    // Inserting adds the text's width, 32 + 40 = 72; overwriting 40 columns from column 1 stays
    // inside the 64.
    EXPECT_EQ(TextEntryNotes::placement(placementOf(32, 72, 3, 3), 32, Mode::Insert, 40),
              "32 列目に挿入: 幅 40 列、パターンの幅 32 → 72 列");
    EXPECT_EQ(TextEntryNotes::placement(placementOf(64, 64, 3, 3), 1, Mode::Overwrite, 40),
              "1 列目から上書き: 幅 40 列、パターンの幅 64 列のまま");
    // The room is the limit less the present width, 2048 - 2040 = 8 columns.
    EXPECT_EQ(TextEntryNotes::placement(placementOf(2040, std::nullopt, 9, 12), 5, Mode::Insert, 100),
              "2048 列を超えるので置けません。この位置に入るのは 8 列までです (12 文字のうち最初の 9 文字)");
}

TEST(TextEntryNotes, NameTheCharactersTheFontLacks)
{
    // With nothing missing the note is empty, whatever the flag says about U+FFFD.
    EXPECT_EQ(TextEntryNotes::missing({}, true), "");
    EXPECT_EQ(TextEntryNotes::missing({}, false), "");
    EXPECT_EQ(TextEntryNotes::missing({0x5A, 0x1F601}, true),
              "フォントにない文字: Z (U+005A)、\xF0\x9F\x98\x81 (U+1F601) (U+FFFD の字形で置きます)");
    // Without U+FFFD the renderer leaves eight empty columns per character.
    EXPECT_EQ(TextEntryNotes::missing({0x5A}, false),
              "フォントにない文字: Z (U+005A) (U+FFFD もないので 8 列の空白で置きます)");
}

TEST(TextEntryNotes, TwoLinesLeaveMissingCharactersOutAndCutDotsAreCounted)
{
    // The third way to treat a missing character: no replacement glyph and no blank columns.
    EXPECT_EQ(TextEntryNotes::leftOut({0x20AC}), "フォントにない文字: € (U+20AC) (2 行の文字では省きます)");
    EXPECT_EQ(TextEntryNotes::leftOut({}), "");
    EXPECT_EQ(TextEntryNotes::cut(7), "7 個の点が 16 行からはみ出すので切れています");
}

} // namespace
