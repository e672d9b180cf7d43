// Feeds arbitrary bytes to the PNG decoder of our own: libpng behind our
// callbacks, the palette lookup and the rows handed to the sink, interlaced
// or not. What must hold for every input: a picture is decoded within the
// limits with the rows its size gives, or refused as unreadable or too
// large, and nothing is read outside the bytes (the sanitizers watch that).
// The PNG signature is put before the bytes, so that every input is taken
// for a PNG.
#include "model/DotGrid.h"
#include "picture/DotConversion.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/PngDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes =
        std::string("\x89PNG\r\n\x1a\n", 8) + std::string(reinterpret_cast<const char*>(data), size);
    check(PngDecoder::recognises(bytes));
    try {
        const DecodedPicture picture = PngDecoder::decode(bytes);
        check(PictureLimits::allows(picture.width, picture.height));
        check(picture.rows.width == DotConversion::columnsFor(picture.width, picture.height));
        check(picture.rows.height == std::min(picture.height, DotGrid::Rows));
        check(picture.rows.levels.size() == std::size_t(picture.rows.width) * std::size_t(picture.rows.height));
        check(!picture.rows.translucent() || picture.rows.levelsOnWhite.size() == picture.rows.levels.size());
    } catch (const EPictureError& error) {
        check(error.kind() == EPictureError::Kind::Unreadable || error.kind() == EPictureError::Kind::TooLarge);
    }
    return 0;
}
