#include "text/BitmapCharset.h"

#include "text/JisTable.h"

#include <algorithm>
#include <cctype>

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::optional<char32_t> jis0201(long encoding)
{
    if (encoding == 0x5C)
        return U'\u00A5';
    if (encoding == 0x7E)
        return U'\u203E';
    if (encoding >= 0x20 && encoding <= 0x7E)
        return char32_t(encoding);
    if (encoding >= 0xA1 && encoding <= 0xDF)
        return char32_t(0xFF61 + (encoding - 0xA1));
    return std::nullopt;
}

} // namespace

std::optional<BitmapCharset> BitmapCharset::named(const std::string& registry, const std::string& encoding)
{
    const std::string name = upper(registry) + "-" + upper(encoding);
    if (name == "ISO10646-1")
        return BitmapCharset(Kind::Unicode);
    if (name == "ISO8859-1")
        return BitmapCharset(Kind::Latin1);
    if (name == "JISX0208.1983-0" || name == "JISX0208.1990-0")
        return BitmapCharset(Kind::Jis0208);
    if (name == "JISX0201.1976-0")
        return BitmapCharset(Kind::Jis0201);
    return std::nullopt;
}

std::optional<char32_t> BitmapCharset::codePoint(long encoding) const
{
    switch (kind_) {
    case Kind::Unicode:
        if (encoding < 0 || encoding > 0x10FFFF || (encoding >= 0xD800 && encoding <= 0xDFFF))
            return std::nullopt;
        return char32_t(encoding);
    case Kind::Latin1:
        if (encoding < 0 || encoding > 0xFF)
            return std::nullopt;
        return char32_t(encoding);
    case Kind::Jis0208:
        return JisTable::codePoint(encoding);
    case Kind::Jis0201:
        return jis0201(encoding);
    }
    return std::nullopt;
}
