// Feeds arbitrary bytes to the TGA decoder: the header, the check that the
// declared pixels fit the file, and the decoding itself. What must hold for
// every input: a header is recognised or refused as unreadable, a decoded
// picture has four bytes for each pixel its header declares, and nothing is
// read outside the bytes (the sanitizers watch that).
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/TgaDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TgaDecoder::recognises(bytes);
    try {
        const TgaDecoder::Header header = TgaDecoder::header(bytes);
        check(header.width >= 1 && header.height >= 1);
        // As the picture decoder does: nothing over the limits is decoded.
        if (!PictureLimits::allows(header.width, header.height))
            return 0;
        const auto rgba = TgaDecoder::decode(bytes, header);
        check(TgaDecoder::fits(bytes, header));
        check(rgba.size() == std::size_t(header.width) * std::size_t(header.height) * 4);
    } catch (const EPictureError& error) {
        check(error.kind() == EPictureError::Kind::Unreadable);
    }
    return 0;
}
