/*
 * Builds the errors for texts that cannot become dots, each with a finished Japanese message. The
 * constructor is private, so errors are made through the named functions; each picks a kind and
 * the number position() will return, whose meaning depends on that kind. Numbers are used as
 * given, with no range check.
 */
#include "text/TextError.h"

#include "model/DotGrid.h"
#include "text/CodePointText.h"
#include "text/TextRenderer.h"

#include <utility>

ETextError::ETextError(Kind kind, long position, std::string message)
    : kind_(kind), position_(position), message_(std::move(message))
{
}

ETextError ETextError::invalidUtf8(long byteNumber)
{
    return ETextError(Kind::InvalidUtf8, byteNumber,
                      "文字列の " + std::to_string(byteNumber) + " バイト目が UTF-8 の文字になっていません");
}

ETextError ETextError::controlCharacter(long characterNumber, char32_t codePoint)
{
    return ETextError(Kind::ControlCharacter, characterNumber,
                      std::to_string(characterNumber) + " 文字目の制御文字 " + CodePointText::number(codePoint) +
                          " は点にできません");
}

ETextError ETextError::lineBreakNeedsSmallFonts(long characterNumber, int maxRows)
{
    // Shares its kind with tooManyLines, so only the message tells the two apart.
    return ETextError(Kind::LineBreak, characterNumber,
                      std::to_string(characterNumber) + " 文字目の改行は、どのフォントも高さ " +
                          std::to_string(maxRows) + " 行以下のときだけ 2 行目を始められます");
}

ETextError ETextError::tooManyLines(long characterNumber)
{
    return ETextError(Kind::LineBreak, characterNumber,
                      std::to_string(characterNumber) + " 文字目の改行で 3 行目になります。文字列は 2 行までです");
}

ETextError ETextError::spacingOutOfRange(long spacing)
{
    // The refused spacing itself becomes the position, beside the allowed range in the message.
    return ETextError(Kind::SpacingOutOfRange, spacing,
                      "文字の間隔は " + std::to_string(TextRenderer::MinSpacing) + " から " +
                          std::to_string(TextRenderer::MaxSpacing) + " までです (" + std::to_string(spacing) + ")");
}

ETextError ETextError::tooWide(long columns, long fitting, long characters)
{
    // The position is the number of characters that fit; the width in columns appears in the
    // message alone.
    return ETextError(Kind::TooWide, fitting,
                      "文字列の幅 " + std::to_string(columns) + " 列がパターンの最大 " +
                          std::to_string(DotGrid::Columns) + " 列を超えます (入るのは " +
                          std::to_string(characters) + " 文字のうち最初の " + std::to_string(fitting) + " 文字です)");
}
