#include "output/ValueText.h"

namespace ValueText {

char* writeBinary(char* out, std::uint8_t value) noexcept
{
    *out++ = '0';
    *out++ = 'b';
    for (int bit = 7; bit >= 0; --bit)
        *out++ = char('0' + ((value >> bit) & 1));
    return out;
}

char* writeHexDigits(char* out, std::uint8_t value) noexcept
{
    constexpr char Digits[] = "0123456789ABCDEF";
    *out++ = Digits[value >> 4];
    *out++ = Digits[value & 0xF];
    return out;
}

} // namespace ValueText
