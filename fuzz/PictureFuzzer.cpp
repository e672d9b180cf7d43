// Feeds arbitrary bytes to the picture path the editor and the exporter
// share: Qt's readers under the size limits, the brightness, the scaling
// to 16 rows and the threshold. What must hold for every input: a decoded
// picture lies within the limits, the dots have the columns its size
// gives, and the same bytes always give the same dots. The first byte is
// the threshold, the second picks the mode.
#include "model/ColumnBlock.h"
#include "picture/DotConversion.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<ColumnBlock> dotsOf(const QByteArray& bytes, const DotConversion::Options& options)
{
    try {
        const GreyImage grey = PictureDecoder::decodeBytes(bytes);
        check(PictureLimits::allows(grey.width, grey.height));
        check(grey.levels.size() == std::size_t(grey.width) * std::size_t(grey.height));
        const long long columns = DotConversion::columnsFor(grey.width, grey.height);
        try {
            ColumnBlock block = DotConversion::convert(grey, options);
            check(block.columns() == columns && columns <= 2048);
            return block;
        } catch (const EPictureError& error) {
            check(error.kind() == EPictureError::Kind::TooWide && columns > 2048);
            return ColumnBlock();
        }
    } catch (const EPictureError& error) {
        check(error.kind() == EPictureError::Kind::Unreadable ||
              error.kind() == EPictureError::Kind::TooLarge);
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const DotConversion::Options options{
        data[0], (data[1] & 1) != 0 ? DotConversion::Lit::Dark : DotConversion::Lit::Bright};
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const std::optional<ColumnBlock> first = dotsOf(bytes, options);
    check(dotsOf(bytes, options) == first);
    return 0;
}
