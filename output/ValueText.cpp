/*
 * Appends one byte to a growing text in binary or hex, at full width with leading zeros.
 */
#include "output/ValueText.h"

namespace ValueText {

void appendBinary(std::string& text, std::uint8_t value)
{
    char digits[10] = {'0', 'b'};
    // 0x05 becomes 0b00000101: bit 0 tests 0x80.
    for (int bit = 0; bit < 8; ++bit)
        digits[2 + bit] = (value & (0x80 >> bit)) != 0 ? '1' : '0';
    text.append(digits, sizeof digits);
}

void appendHexDigits(std::string& text, std::uint8_t value)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    text += Digits[value >> 4];
    text += Digits[value & 0xF];
}

} // namespace ValueText
