#include "picture/PictureDecoder.h"

#include "output/WholeFile.h"
#include "picture/DeclaredData.h"
#include "picture/GreySink.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/PngDecoder.h"
#include "picture/QtMessageSilence.h"
#include "picture/TgaDecoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The formats the editor and the exporter take through Qt's readers (PNG
// and TGA have decoders of their own). Qt's plugins read more (icns, ico,
// tiff, webp, ...), and some of those allocate far beyond the declared
// size on a crafted file; a picture of any other format is refused before
// it is decoded.
bool isAcceptedFormat(const QByteArray& format)
{
    static const QByteArray accepted[] = {"bmp", "gif", "jpeg", "jpg", "pbm", "pgm", "ppm"};
    for (const QByteArray& name : accepted)
        if (format == name)
            return true;
    return false;
}

// Whether the bytes hold what their header declares, for the formats whose
// readers would otherwise fill the rest with invented pixels or reserve
// memory for it.
bool holdsDeclaredData(const QByteArray& format, std::string_view bytes)
{
    if (format == "bmp")
        return DeclaredData::bmpFits(bytes);
    if (format == "jpeg" || format == "jpg")
        return DeclaredData::jpegComplete(bytes);
    if (format == "gif")
        return DeclaredData::gifComplete(bytes);
    return DeclaredData::pnmFits(bytes);
}

void checkLimits(long long width, long long height)
{
    if (!PictureLimits::allows(width, height))
        throw EPictureError::tooLarge(width, height);
}

DecodedPicture decodeTga(std::string_view bytes)
{
    const TgaDecoder::Header header = TgaDecoder::header(bytes);
    checkLimits(header.width, header.height);
    const std::vector<std::uint8_t> rgba = TgaDecoder::decode(bytes, header);
    GreySink sink(header.width, header.height);
    const std::size_t stride = std::size_t(header.width) * 4;
    for (int y = 0; y < header.height; ++y)
        sink.addRow(y, rgba.data() + std::size_t(y) * stride);
    return sink.result();
}

// The picture as Qt's reader gives it. The reader goes with the return:
// some handlers (GIF's) keep a reference to the last picture, which would
// make the conversion below copy all of its pixels.
QImage readWithQt(const QByteArray& bytes, std::string_view view)
{
    const QtMessageSilence quiet;
    // Qt counts the bytes of the pixel format it decodes into; none of the
    // formats left to it takes more than four a pixel.
    QImageReader::setAllocationLimit(PictureLimits::MaxMebibytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isAcceptedFormat(reader.format()))
        throw EPictureError::unreadable();
    // A photograph turned by its EXIF orientation, as a viewer shows it.
    reader.setAutoTransform(true);
    if (const QSize declared = reader.size(); declared.isValid())
        checkLimits(declared.width(), declared.height());
    if (!holdsDeclaredData(reader.format(), view))
        throw EPictureError::unreadable();
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw EPictureError::unreadable();
    return image;
}

// Rows of a picture of Qt's converted to RGBA pixels this many at a time:
// no second picture of RGBA pixels is made beside it, and there is no
// allocation per row.
constexpr int BandRows = 64;

// The rows from y on, at most BandRows, as RGBA pixels.
QImage rgbaBand(const QImage& image, int y, int rows)
{
    QImage band(image.constScanLine(y), image.width(), rows, image.bytesPerLine(), image.format());
    band.setColorTable(image.colorTable());
    return band.convertToFormat(QImage::Format_RGBA8888);
}

DecodedPicture decodeWithQt(const QByteArray& bytes, std::string_view view)
{
    const QImage image = readWithQt(bytes, view);
    checkLimits(image.width(), image.height());
    GreySink sink(image.width(), image.height());
    for (int y = 0; y < image.height(); y += BandRows) {
        const int rows = std::min(BandRows, image.height() - y);
        const QImage band = rgbaBand(image, y, rows);
        for (int k = 0; k < rows; ++k)
            sink.addRow(y + k, band.constScanLine(k));
    }
    return sink.result();
}

} // namespace

namespace PictureDecoder {

DecodedPicture decodeBytes(const QByteArray& bytes)
{
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (PngDecoder::recognises(view))
        return PngDecoder::decode(view);
    if (TgaDecoder::recognises(view))
        return decodeTga(view);
    return decodeWithQt(bytes, view);
}

DecodedPicture decodeFile(const std::string& path, FileSource::Kinds kinds)
{
    // Read whole first: the declared data is checked against the file's
    // size before decoding, a pipe also shows the end of a TGA, and a
    // PNG's chunks can be walked, as in any file.
    const std::string bytes = ReadWholeFile(path, kinds, std::size_t(PictureLimits::MaxFileBytes));
    return decodeBytes(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

} // namespace PictureDecoder
