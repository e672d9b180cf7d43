/*
 * Prepares text for error messages and titles. The excerpt walks raw bytes and copies printable
 * ASCII and valid UTF-8 sequences, while the sequence check decides which other bytes must be
 * escaped.
 */
#include "output/ErrorText.h"

namespace ErrorText {

namespace {

bool isContinuation(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence of two or more bytes at the start
// of text, or 0: no overlong forms, no surrogates, nothing past U+10FFFF,
// no C1 control character.
std::size_t sequenceLength(std::string_view text) noexcept
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0 like a stray
    // continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // U+0080..U+009F are control characters too.
        low = lead == 0xC2 ? 0xA0 : 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range depends on the lead: after 0xE0 a lower one would be overlong,
        // and after 0xED a higher one would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end of text is refused before
    // byte(1) is read.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i)))
            return 0;
    return length;
}

std::string escapedByte(unsigned char byte)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    return {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
}

} // namespace

std::string boxText(std::string_view message)
{
    std::string text(message);
    // Without the casts, a Japanese character's last byte would compare as negative where char is
    // signed, and get no '.'.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string applicationTitle(std::string_view executablePath)
{
    const auto slash = executablePath.find_last_of('/');
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // Without a '.', find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = char(title[i] - 'A' + 'a');
    return title;
}

std::string excerpt(std::string_view text, std::size_t maxCharacters)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Tested only while text remains, so a text of exactly maxCharacters gets no mark. A whole
        // sequence or one escape counts as one character.
        if (characters == maxCharacters)
            return shown + "…";
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += text[i++];
        } else if (const std::size_t length = sequenceLength(text.substr(i)); length > 0) {
            shown += text.substr(i, length);
            i += length;
        } else {
            shown += escapedByte(byte);
            // Only one byte is skipped, so valid text right after a broken sequence is still
            // shown.
            ++i;
        }
    }
    return shown;
}

} // namespace ErrorText
