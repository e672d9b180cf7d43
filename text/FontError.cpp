#include "text/FontError.h"

#include <utility>

EFontError::EFontError(Kind kind, long lineNumber, std::string message)
    : kind_(kind), lineNumber_(lineNumber), message_(std::move(message))
{
}

EFontError EFontError::malformedLine(std::string_view path, long lineNumber)
{
    return EFontError(Kind::MalformedLine, lineNumber,
                      std::string(path) + " の " + std::to_string(lineNumber) +
                          " 行目がフォントの行 (16進4～6桁の文字番号、\":\"、16進32桁または64桁) ではありません");
}

EFontError EFontError::missingDefaultFont(const std::vector<std::string>& places)
{
    std::string list;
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
    std::string message = "\"" + std::string(name) + "\" という名前のフォントはありません";
    std::string list;
    for (const std::string& family : close)
        list += (list.empty() ? "" : "、") + family;
    if (!list.empty())
        message += " (近い名前: " + list + ")";
    return EFontError(Kind::UnknownFamily, 0, message);
}
