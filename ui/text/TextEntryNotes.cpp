/*
 * Builds the Japanese sentences that report on a text to be placed, each returned as a plain
 * string. The functions share no state and do not call each other. The two that list characters
 * return an empty string for an empty list, while the other two return a sentence whatever they
 * are given.
 */
#include "ui/text/TextEntryNotes.h"

#include "text/CodePointText.h"
#include "text/TextRenderer.h"
#include "ui/edit/PlaceColumns.h"

namespace TextEntryNotes {

std::string placement(const TextPlacement& placement, int at, ColumnPlacement::Mode mode, int columns)
{
    // widthAfter is dereferenced below without a check, so the refused case has to return first.
    if (placement.refused())
        return PlaceColumns::refusal(ColumnPlacement::room(placement.widthBefore, at, mode)) + " (" +
               std::to_string(placement.characters) + " 文字のうち最初の " + std::to_string(placement.fitting) +
               " 文字)";
    const std::string where = std::to_string(at) + (mode == ColumnPlacement::Mode::Insert ? " 列目に挿入" : " 列目から上書き");
    const std::string width = *placement.widthAfter == placement.widthBefore
                                  ? std::to_string(placement.widthBefore) + " 列のまま"
                                  : std::to_string(placement.widthBefore) + " → " +
                                        std::to_string(*placement.widthAfter) + " 列";
    return where + ": 幅 " + std::to_string(columns) + " 列、パターンの幅 " + width;
}

std::string missing(const std::vector<char32_t>& codePoints, bool fontHasReplacement)
{
    if (codePoints.empty())
        return {};
    // The blank's width comes from the renderer's own constant, so the sentence follows when that
    // changes.
    const std::string standIn = fontHasReplacement
                                    ? "U+FFFD の字形で置きます"
                                    : "U+FFFD もないので " + std::to_string(TextRenderer::BlankWidth) + " 列の空白で置きます";
    return "フォントにない文字: " + CodePointText::list(codePoints, "、") + " (" + standIn + ")";
}

std::string leftOut(const std::vector<char32_t>& codePoints)
{
    if (codePoints.empty())
        return {};
    return "フォントにない文字: " + CodePointText::list(codePoints, "、") + " (2 行の文字では省きます)";
}

std::string cut(int dots)
{
    // Zero is written out like any other count; a caller that wants no note then must check first.
    return std::to_string(dots) + " 個の点が 16 行からはみ出すので切れています";
}

} // namespace TextEntryNotes
