#include "text/JisTable.h"

#include <array>
#include <iconv.h>

namespace {

constexpr int Side = 94; // rows and cells, each 0x21..0x7E

// The whole table, converted once: 8,836 calls of iconv.
std::array<char32_t, Side * Side> convertedTable()
{
    std::array<char32_t, Side * Side> table{};
    const iconv_t converter = ::iconv_open("UTF-32LE", "EUC-JP");
    if (converter == iconv_t(-1))
        return table;
    for (int i = 0; i < Side * Side; ++i) {
        char in[2] = {char(0xA1 + i / Side), char(0xA1 + i % Side)};
        unsigned char out[8] = {};
        char* inPointer = in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1) && inLeft == 0 &&
            outLeft == 4)
            table[std::size_t(i)] = char32_t(out[0] | out[1] << 8 | out[2] << 16 | unsigned(out[3]) << 24);
    }
    ::iconv_close(converter);
    return table;
}

} // namespace

namespace JisTable {

std::optional<char32_t> codePoint(long jisCode)
{
    static const std::array<char32_t, Side * Side> table = convertedTable();
    const long row = (jisCode >> 8) - 0x21;
    const long cell = (jisCode & 0xFF) - 0x21;
    if (jisCode < 0 || jisCode > 0xFFFF || row < 0 || row >= Side || cell < 0 || cell >= Side)
        return std::nullopt;
    const char32_t codePoint = table[std::size_t(row * Side + cell)];
    if (codePoint == 0)
        return std::nullopt;
    return codePoint;
}

} // namespace JisTable
