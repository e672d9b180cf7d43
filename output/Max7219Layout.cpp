/*
 * Computes the data bytes for both chains on the host, turning column bytes into digit register
 * bytes module by module.
 */
#include "output/Max7219Layout.h"

namespace Max7219 {

std::uint8_t digitByte(std::span<const std::uint8_t, 8> columns, int digit, Module module)
{
    if (module == Module::Generic)
        return columns[std::size_t(Digits - digit)];
    const int row = digit - 1;
    unsigned value = 0;
    // Column j's bit for this row moves to bit 7 - j: for digit 3, bit 5 of column 0 becomes bit
    // 7.
    for (int j = 0; j < 8; ++j)
        value |= ((unsigned(columns[std::size_t(j)]) >> (7 - row)) & 1U) << (7 - j);
    return std::uint8_t(value);
}

std::vector<std::uint8_t> boardBytes(const ColumnBytes& pattern, Module module)
{
    // Whole modules only: 32 columns give 4 modules and 64 bytes.
    const int modules = pattern.columns() / 8;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(2 * Digits * modules));
    for (const auto* half : {&pattern.top, &pattern.bottom})
        for (int digit = 1; digit <= Digits; ++digit)
            for (int m = 0; m < modules; ++m)
                bytes.push_back(digitByte(std::span<const std::uint8_t, 8>(half->data() + 8 * m, 8), digit, module));
    return bytes;
}

} // namespace Max7219
