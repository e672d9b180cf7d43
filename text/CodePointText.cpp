/*
 * Formats code points for messages: list() joins, for each one, the character from utf8() and its
 * number from number().
 */
#include "text/CodePointText.h"

#include <cstdio>

namespace CodePointText {

std::string number(char32_t codePoint)
{
    // Eight hex digits, "U+" and the final zero take 11 bytes, so 16 hold any value.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(codePoint));
    return text;
}

std::string utf8(char32_t codePoint)
{
    std::string bytes;
    const auto add = [&](unsigned value) { bytes += static_cast<char>(value); };
    if (codePoint < 0x80) {
        add(codePoint);
    } else if (codePoint < 0x800) {
        add(0xC0 | codePoint >> 6);
        add(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Shifts bind tighter than & and |. U+3042 gives 0xE3, 0x81, 0x82.
        add(0xE0 | codePoint >> 12);
        add(0x80 | (codePoint >> 6 & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    } else {
        add(0xF0 | codePoint >> 18);
        add(0x80 | (codePoint >> 12 & 0x3F));
        add(0x80 | (codePoint >> 6 & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

std::string list(const std::vector<char32_t>& codePoints, const std::string& separator)
{
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // number() is never empty, so text is empty only before the first item.
        if (!text.empty())
            text += separator;
        text += utf8(codePoint) + " (" + number(codePoint) + ")";
    }
    return text;
}

} // namespace CodePointText
