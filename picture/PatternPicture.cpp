#include "picture/PatternPicture.h"

#include "picture/LedDot.h"
#include "picture/PictureError.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QPainter>

#include <cstring>
#include <stdexcept>

namespace {

enum ColourIndex : uchar { BackgroundIndex, LitIndex, UnlitIndex };

// One dot drawn in colour, then mapped to the table's indices: the shape is
// aliased, so it holds only the background and the fill.
QImage indexedDot(int scale, QRgb fill, ColourIndex fillIndex)
{
    QImage drawn(scale, scale, QImage::Format_RGB32);
    drawn.fill(LedDot::Background);
    {
        QPainter painter(&drawn);
        LedDot::draw(painter, 0, 0, scale, QColor::fromRgb(fill));
    }
    QImage dot(scale, scale, QImage::Format_Indexed8);
    bool filled = false;
    for (int y = 0; y < scale; ++y)
        for (int x = 0; x < scale; ++x) {
            const bool inside = drawn.pixel(x, y) == fill;
            dot.scanLine(y)[x] = inside ? fillIndex : BackgroundIndex;
            filled = filled || inside;
        }
    // At the smallest scale the outline covers the whole square; the dot
    // keeps one pixel of its colour, with the black gap right and below
    // that separates the dots at every other scale, so the pattern shows.
    if (!filled)
        dot.scanLine(0)[0] = fillIndex;
    return dot;
}

} // namespace

namespace PatternPicture {

QImage plain(const DotGrid& grid, int width)
{
    QImage picture(width, DotGrid::Rows, QImage::Format_Grayscale8);
    for (int r = 1; r <= DotGrid::Rows; ++r) {
        uchar* line = picture.scanLine(r - 1);
        for (int c = 1; c <= width; ++c)
            line[c - 1] = grid.cell(c, r) ? 255 : 0;
    }
    return picture;
}

QImage ledLook(const DotGrid& grid, int width, int scale)
{
    if (scale < MinScale || scale > MaxScale)
        throw std::invalid_argument("scale outside 2..64");
    const QImage lit = indexedDot(scale, LedDot::Lit, LitIndex);
    const QImage unlit = indexedDot(scale, LedDot::Unlit, UnlitIndex);
    QImage picture(width * scale, DotGrid::Rows * scale, QImage::Format_Indexed8);
    picture.setColorTable({LedDot::Background, LedDot::Lit, LedDot::Unlit});
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int y = 0; y < scale; ++y) {
            uchar* line = picture.scanLine((r - 1) * scale + y);
            for (int c = 1; c <= width; ++c)
                std::memcpy(line + (c - 1) * scale, (grid.cell(c, r) ? lit : unlit).constScanLine(y),
                            std::size_t(scale));
        }
    return picture;
}

QImage render(const DotGrid& grid, int width, int scale)
{
    return scale == PlainScale ? plain(grid, width) : ledLook(grid, width, scale);
}

std::string pngBytes(const QImage& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw EPictureError::unwritable();
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace PatternPicture
