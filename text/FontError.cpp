/*
 * Builds each font error through a named function that fixes its kind and composes the whole
 * message at once. The paths and reasons come in as views and are copied into the message, so an
 * error may outlive the strings it was made from. The constructor is private, which keeps kind,
 * line number and wording together in these functions.
 */
#include "text/FontError.h"

#include <utility>

// Errors that concern no single line pass 0 as lineNumber, which no real line has, as they count
// from 1.
EFontError::EFontError(Kind kind, long lineNumber, std::string message)
    : kind_(kind), lineNumber_(lineNumber), message_(std::move(message))
{
}

// The message spells out the accepted form: 4 to 6 hexadecimal digits, a colon, then 32 or 64
// hexadecimal digits.
EFontError EFontError::malformedLine(std::string_view path, long lineNumber)
{
    return EFontError(Kind::MalformedLine, lineNumber,
                      std::string(path) + " の " + std::to_string(lineNumber) +
                          " 行目がフォントの行 (16進4～6桁の文字番号、\":\"、16進32桁または64桁) ではありません");
}

// Shares its kind with malformedLine(), so only the message tells the two apart. The range of -16
// to 16 is written into the text and must change together with MaxOffset in CombiningOffsets.cpp.
EFontError EFontError::malformedCombiningLine(std::string_view path, long lineNumber)
{
    return EFontError(Kind::MalformedLine, lineNumber,
                      std::string(path) + " の " + std::to_string(lineNumber) +
                          " 行目が結合文字の行 (16進4～6桁の文字番号、\":\"、-16 から 16 までの列) ではありません");
}

// The problem is appended as it stands, so it must already be text for the user; the same goes for
// pcfTable().
EFontError EFontError::bdfLine(std::string_view path, long lineNumber, std::string_view problem)
{
    return EFontError(Kind::MalformedLine, lineNumber,
                      std::string(path) + " の " + std::to_string(lineNumber) + " 行目: " + std::string(problem));
}

EFontError EFontError::pcfTable(std::string_view path, std::string_view table, std::string_view problem)
{
    return EFontError(Kind::MalformedTable, 0,
                      std::string(path) + " の " + std::string(table) + " テーブル: " + std::string(problem));
}

EFontError EFontError::empty(std::string_view path)
{
    return EFontError(Kind::Empty, 0, std::string(path) + " にはグリフがひとつもありません");
}

// The limit of 16 rows is fixed in the text, while rows is the height the caller found.
EFontError EFontError::cellTooTall(std::string_view path, int rows)
{
    return EFontError(Kind::CellTooTall, 0,
                      std::string(path) + " の文字の高さ " + std::to_string(rows) + " 行がパターンの 16 行を超えます");
}

// The supported character sets are listed by hand in the message, so the list has to follow any
// change in what the readers accept.
EFontError EFontError::unknownCharset(std::string_view path, std::string_view charset)
{
    return EFontError(Kind::UnknownCharset, 0,
                      std::string(path) + " の文字コード " + std::string(charset) +
                          " には対応していません (ISO10646-1、ISO8859-1、JISX0208.1983-0、JISX0208.1990-0、"
                          "JISX0201.1976-0 に対応しています)");
}

// Has the same kind as a faulty PCF table, so a caller that looks at kind() cannot tell them
// apart.
EFontError EFontError::damagedGzip(std::string_view path)
{
    return EFontError(Kind::MalformedTable, 0, std::string(path) + " の gzip 圧縮が壊れているか途中で切れています");
}

EFontError EFontError::unknownFormat(std::string_view path)
{
    return EFontError(Kind::UnknownFormat, 0, std::string(path) + " はこのプログラムの読めるフォント形式ではありません");
}

EFontError EFontError::missingDefaultFont(const std::vector<std::string>& places)
{
    std::string list;
    // The separator goes before each place but the first: two places a and b give "a、b".
    for (const std::string& place : places)
        list += (list.empty() ? "" : "、") + place;
    return EFontError(Kind::MissingDefaultFont, 0,
                      "既定のフォント (" + list +
                          ") がありません。Debian のパッケージ unifont を入れてください (sudo apt install unifont)");
}

EFontError EFontError::badOutlineFont(std::string_view path, std::string_view reason)
{
    return EFontError(Kind::BadOutlineFont, 0,
                      std::string(path) + " はアウトラインフォントとして読めません: " + std::string(reason));
}

EFontError EFontError::unknownFamily(std::string_view name, const std::vector<std::string>& close)
{
    std::string message = "\"";
    message += name;
    message += "\" という名前のフォントはありません";
    std::string list;
    for (const std::string& family : close) {
        if (!list.empty())
            list += "、";
        list += family;
    }
    // With no near names the message ends after its first sentence, rather than with empty
    // brackets.
    if (!list.empty())
        message += " (近い名前: " + list + ")";
    return EFontError(Kind::UnknownFamily, 0, message);
}
