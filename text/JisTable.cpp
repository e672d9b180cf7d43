#include "text/JisTable.h"

#include <iconv.h>

namespace {

// One converter for the run, opened when first needed; a font asks it once
// per character it is asked for.
class EucJpConverter {
public:
    EucJpConverter() : converter_(::iconv_open("EUC-JP", "UTF-32LE")) {}
    ~EucJpConverter()
    {
        if (converter_ != iconv_t(-1))
            ::iconv_close(converter_);
    }
    EucJpConverter(const EucJpConverter&) = delete;
    EucJpConverter& operator=(const EucJpConverter&) = delete;

    // The EUC-JP bytes of the character, at most 3; their count, 0 when
    // iconv has no form for it.
    std::size_t convert(char32_t codePoint, unsigned char (&out)[4])
    {
        if (converter_ == iconv_t(-1))
            return 0;
        char in[4] = {char(codePoint & 0xFF), char(codePoint >> 8 & 0xFF), char(codePoint >> 16 & 0xFF),
                      char(codePoint >> 24 & 0xFF)};
        char* inPointer = in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        ::iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(converter_, &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1) || inLeft != 0)
            return 0;
        return sizeof out - outLeft;
    }

private:
    iconv_t converter_;
};

} // namespace

namespace JisTable {

std::optional<long> jisCode(char32_t codePoint)
{
    // An iconv descriptor keeps state between calls: one per thread, as the
    // editor lists the installed fonts on a thread of its own.
    static thread_local EucJpConverter converter;
    unsigned char bytes[4] = {};
    // A two-byte form of JIS X 0208 has both bytes in 0xA1..0xFE; the
    // others are ASCII (one byte), half-width katakana (0x8E and a byte)
    // and JIS X 0212 (three bytes).
    if (converter.convert(codePoint, bytes) != 2 || bytes[0] < 0xA1 || bytes[0] > 0xFE || bytes[1] < 0xA1 ||
        bytes[1] > 0xFE)
        return std::nullopt;
    return long((bytes[0] & 0x7F) << 8 | (bytes[1] & 0x7F));
}

} // namespace JisTable
