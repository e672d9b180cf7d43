/*
 * Maps Unicode characters to the codes X11 fonts file them under. named() turns the two property
 * strings into a kind, and encoding() switches on that kind to pass the code point through, limit
 * its range, or convert it.
 */
#include "text/BitmapCharset.h"

#include "text/JisTable.h"

#include <algorithm>
#include <cctype>

namespace {

std::string upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Codes 0x5C and 0x7E hold the yen sign and overline here, so the backslash and tilde have no
// encoding. Half-width katakana shift as a block: U+FF71 gives 0xA1 + 0x10 = 0xB1.
std::optional<long> jis0201(char32_t codePoint)
{
    if (codePoint == 0xA5)
        return 0x5C;
    if (codePoint == 0x203E)
        return 0x7E;
    if (codePoint >= 0x20 && codePoint <= 0x7E && codePoint != 0x5C && codePoint != 0x7E)
        return long(codePoint);
    if (codePoint >= 0xFF61 && codePoint <= 0xFF9F)
        return long(0xA1 + (codePoint - 0xFF61));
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

std::optional<long> BitmapCharset::encoding(char32_t codePoint) const
{
    switch (kind_) {
    case Kind::Unicode:
        return long(codePoint);
    case Kind::Latin1:
        if (codePoint > 0xFF)
            return std::nullopt;
        return long(codePoint);
    case Kind::Jis0208:
        return JisTable::jisCode(codePoint);
    case Kind::Jis0201:
        return jis0201(codePoint);
    }
    return std::nullopt;
}
