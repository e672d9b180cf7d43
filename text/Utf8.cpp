#include "text/Utf8.h"

#include "text/TextError.h"

namespace {

struct SequenceForm {
    int length;
    char32_t lead; // the value bits of the lead byte
};

// The length of the sequence a lead byte starts and its value bits;
// length 0 for a byte that cannot lead.
SequenceForm formOf(unsigned char lead) noexcept
{
    if (lead < 0x80)
        return {1, lead};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, char32_t(lead & 0x1F)};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, char32_t(lead & 0x0F)};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, char32_t(lead & 0x07)};
    return {0, 0};
}

// The smallest value each length may carry: anything below is an overlong form.
constexpr char32_t MinimumOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

namespace Utf8 {

std::u32string decode(std::string_view bytes)
{
    std::u32string codePoints;
    codePoints.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const SequenceForm form = formOf(static_cast<unsigned char>(bytes[i]));
        const long byteNumber = long(i) + 1;
        if (form.length == 0 || bytes.size() - i < std::size_t(form.length))
            throw ETextError::invalidUtf8(byteNumber);
        char32_t value = form.lead;
        for (int k = 1; k < form.length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                throw ETextError::invalidUtf8(byteNumber);
            value = value << 6 | (next & 0x3F);
        }
        if (value < MinimumOfLength[form.length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            throw ETextError::invalidUtf8(byteNumber);
        codePoints += value;
        i += std::size_t(form.length);
    }
    return codePoints;
}

} // namespace Utf8
