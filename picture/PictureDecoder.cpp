#include "picture/PictureDecoder.h"

#include "output/FileSource.h"
#include "output/WholeFile.h"
#include "picture/Brightness.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "picture/PngChunks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// Qt's TGA reader takes only TGA 2.0 files, which end in this signature.
// TGA has no signature at its start, and the first bytes of a true-colour
// one (0, 0, 2) look like a cursor file to the content detection; the end
// tells them apart.
constexpr char TgaFooter[] = "TRUEVISION-XFILE.";

QByteArray formatByFooter(QIODevice& device)
{
    constexpr qint64 length = sizeof TgaFooter; // with the closing NUL
    if (device.isSequential() || device.size() < length)
        return {};
    const qint64 start = device.pos();
    device.seek(device.size() - length);
    const QByteArray tail = device.read(length);
    device.seek(start);
    return tail == QByteArray(TgaFooter, length) ? QByteArray("tga") : QByteArray();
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

// Walks the chunk headers of a PNG on a device that can seek, and returns
// to where it was.
bool pngChunksFit(QIODevice& device)
{
    const qint64 start = device.pos();
    const bool fits = PngChunks::fitWithin(
        std::uint64_t(device.size() - start), [&](std::uint64_t offset, std::array<unsigned char, 8>& header) {
            return device.seek(start + qint64(offset)) &&
                   device.read(reinterpret_cast<char*>(header.data()), qint64(header.size())) == qint64(header.size());
        });
    device.seek(start);
    return fits;
}

void checkLimits(const QSize& size)
{
    if (!PictureLimits::allows(size.width(), size.height()))
        throw EPictureError::tooLarge(size.width(), size.height());
}

} // namespace

namespace PictureDecoder {

GreyImage decode(QIODevice& device)
{
    QImageReader::setAllocationLimit(PictureLimits::MaxMebibytes);
    QImageReader reader(&device, formatByFooter(device));
    if (!isAcceptedFormat(reader.format()))
        throw EPictureError::unreadable();
    if (reader.format() == "png" && !device.isSequential() && !pngChunksFit(device))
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

GreyImage decodeBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer);
}

GreyImage decodeFile(const std::string& path, FileSource::Kinds kinds)
{
    // Read whole first, through FileSource for the I/O error table's
    // messages. Qt's readers take a file a few bytes at a time, and one
    // whose header declares more pixels than it holds would have them ask
    // the system for every missing pixel: a 62-byte TGA kept the exporter
    // busy for over a minute. From memory, a pipe also shows the end of a
    // TGA, and a PNG's chunks can be walked, as in any file.
    FileSource source(path, kinds);
    const std::string bytes = ReadAllBytes(source, std::size_t(PictureLimits::MaxFileBytes));
    source.close();
    return decodeBytes(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

} // namespace PictureDecoder
