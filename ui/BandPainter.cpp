/*
 * Turns an exposed rectangle into ranges of columns and rows and copies one cached square picture
 * per dot. paint() clips the exposure to the band, fills it with the background, then asks stamp()
 * for the two pictures, which drawDotShape() draws when the dot size changes. The cache holds a
 * single size, so painting at another size replaces both pictures.
 */
#include "BandPainter.h"

#include <QPainter>
#include <QRect>

const QColor BandPainter::Background(0, 0, 0);
const QColor BandPainter::Lit(0xFF, 0x00, 0x00);
const QColor BandPainter::Unlit(0x80, 0x80, 0x80);

void BandPainter::drawDotShape(QPainter& painter, int left, int top, int size, const QColor& fill)
{
    if (size <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Background, 1));
    painter.setBrush(fill);
    // An aliased one-pixel outline of rect (x, y, w, h) covers w + 1 by h + 1
    // pixels, hence the size - 1.
    painter.drawEllipse(QRect(left, top, size - 1, size - 1));
    painter.restore();
}

const QImage& BandPainter::stamp(bool lit, int size)
{
    // Both pictures are rebuilt together, so the second stamp() call in paint() finds the size
    // unchanged and the reference from the first stays good.
    if (size != stampSize_ || litStamp_.isNull()) {
        stampSize_ = size;
        for (auto [image, colour] : {std::pair{&litStamp_, Lit}, std::pair{&unlitStamp_, Unlit}}) {
            *image = QImage(size, size, QImage::Format_RGB32);
            image->fill(Background);
            QPainter painter(image);
            drawDotShape(painter, 0, 0, size, colour);
        }
    }
    return lit ? litStamp_ : unlitStamp_;
}

void BandPainter::paint(QPainter& painter, const QRect& exposed, const Band& band,
                        const DotGrid& grid)
{
    const Grid::Geometry& g = band.geometry;
    const QRect area = exposed & QRect(0, g.top, band.clientWidth, g.height);
    if (area.isEmpty())
        return;
    painter.fillRect(area, Background);
    if (g.dotSize <= 0)
        return;
    const Grid::ColumnRange columns =
        Grid::visibleColumns(area.left(), area.right(), g.dotSize, band.scrollPosition, band.width);
    const Grid::ColumnRange rows = Grid::visibleRows(area.top(), area.bottom(), g);
    if (columns.empty() || rows.empty())
        return;
    const QImage& lit = stamp(true, g.dotSize);
    const QImage& unlit = stamp(false, g.dotSize);
    painter.save();
    // Dots at the edge of the area are stamped whole; the clip keeps their overhang off the pixels
    // outside it.
    painter.setClipRect(area);
    for (int k = columns.first; k <= columns.last; ++k) {
        // Grid cells count from 1: with scrollPosition 5, k = 0 shows column 6, and i = 0 reads
        // row 1.
        const int column = band.scrollPosition + 1 + k;
        for (int i = rows.first; i <= rows.last; ++i)
            painter.drawImage(k * g.dotSize, g.top + i * g.dotSize,
                              grid.cell(column, i + 1) ? lit : unlit);
    }
    painter.restore();
}
