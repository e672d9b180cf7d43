#include "picture/PictureDecoder.h"

#include "output/WholeFile.h"
#include "picture/Brightness.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/PngChunks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <string_view>

namespace {

// Qt's TGA reader takes only TGA 2.0 files, which end in this signature.
// TGA has no signature at its start, and the first bytes of a true-colour
// one (0, 0, 2) look like a cursor file to the content detection; the end
// tells them apart.
constexpr char TgaFooter[] = "TRUEVISION-XFILE.";

QByteArray formatByFooter(const QByteArray& bytes)
{
    // The footer's closing NUL is part of the signature.
    return bytes.endsWith(QByteArray(TgaFooter, sizeof TgaFooter)) ? QByteArray("tga") : QByteArray();
}

// The formats the editor and the exporter take. Qt's plugins read more
// (icns, ico, tiff, webp, ...), and some of those allocate far beyond the
// declared size on a crafted file; a picture of any other format is
// refused before it is decoded.
bool isAcceptedFormat(const QByteArray& format)
{
    static const QByteArray accepted[] = {"png", "bmp", "gif", "jpeg", "jpg", "pbm", "pgm", "ppm", "tga"};
    for (const QByteArray& name : accepted)
        if (format == name)
            return true;
    return false;
}

void checkLimits(const QSize& size)
{
    if (!PictureLimits::allows(size.width(), size.height()))
        throw EPictureError::tooLarge(size.width(), size.height());
}

} // namespace

namespace PictureDecoder {

GreyImage decodeBytes(const QByteArray& bytes)
{
    QImageReader::setAllocationLimit(PictureLimits::MaxMebibytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatByFooter(bytes));
    if (!isAcceptedFormat(reader.format()))
        throw EPictureError::unreadable();
    if (reader.format() == "png" && !PngChunks::fitWithin(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        throw EPictureError::unreadable();
    // A photograph turned by its EXIF orientation, as a viewer shows it.
    reader.setAutoTransform(true);
    // Not every reader can tell the size before decoding; the allocation
    // limit then stops an oversized one.
    if (const QSize declared = reader.size(); declared.isValid())
        checkLimits(declared);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw EPictureError::unreadable();
    checkLimits(image.size());
    // In place where the pixel sizes agree, so the pixels are not held twice.
    image.convertTo(QImage::Format_RGBA8888);
    GreyImage grey(image.width(), image.height());
    Brightness::fromRgba(image.constBits(), image.width(), image.height(),
                         std::size_t(image.bytesPerLine()), grey.levels.data());
    return grey;
}

GreyImage decodeFile(const std::string& path, FileSource::Kinds kinds)
{
    // Read whole first. Qt's readers take a file a few bytes at a time, and one
    // whose header declares more pixels than it holds would have them ask
    // the system for every missing pixel: a 62-byte TGA kept the exporter
    // busy for over a minute. From memory, a pipe also shows the end of a
    // TGA, and a PNG's chunks can be walked, as in any file.
    const std::string bytes = ReadWholeFile(path, kinds, std::size_t(PictureLimits::MaxFileBytes));
    return decodeBytes(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

} // namespace PictureDecoder
