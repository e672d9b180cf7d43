// Feeds arbitrary bytes to the picture path the editor and the exporter
// share: Qt's readers under the size limits, the brightness, the scaling
// to 16 rows and the threshold. What must hold for every input: a decoded
// picture lies within the limits, and the dots have the columns its size
// gives or are refused as too wide. The first byte is the threshold, the
// second picks the mode.
#include "model/ColumnBlock.h"
#include "model/DotGrid.h"
#include "picture/DotConversion.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkDots(const QByteArray& bytes, const DotConversion::Options& options)
{
    try {
        const DecodedPicture picture = PictureDecoder::decodeBytes(bytes);
        check(PictureLimits::allows(picture.width, picture.height));
        const GreyImage& rows = picture.rows;
        const long long columns = DotConversion::columnsFor(picture.width, picture.height);
        check(rows.width == columns && rows.height == std::min(picture.height, DotGrid::Rows));
        check(rows.levels.size() == std::size_t(rows.width) * std::size_t(rows.height));
        check(!rows.translucent() || rows.levelsOnWhite.size() == rows.levels.size());
        try {
            const ColumnBlock block = DotConversion::convert(rows, options);
            check(block.columns() == columns && columns <= DotGrid::Columns);
        } catch (const EPictureError& error) {
            check(error.kind() == EPictureError::Kind::TooWide && columns > DotGrid::Columns);
        }
    } catch (const EPictureError& error) {
        check(error.kind() == EPictureError::Kind::Unreadable ||
              error.kind() == EPictureError::Kind::TooLarge);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const DotConversion::Options options{
        data[0], (data[1] & 1) != 0 ? DotConversion::Lit::Dark : DotConversion::Lit::Bright};
    checkDots(QByteArray(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2)), options);
    return 0;
}
