#include "ui/band/SelectionFrame.h"

#include <QPainter>

#include <algorithm>

namespace SelectionFrame {

void paint(QPainter& painter, PointerCell::Span span, int top, int height, const QColor& edge)
{
    const int width = span.right - span.left;
    if (width <= 0 || height <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect area(span.left, top, width, height);
    painter.fillRect(area, Wash);
    // The edge lies inside the area, so that it never covers a dot outside
    // the selection.
    const int side = std::min(EdgeWidth, width);
    const int rim = std::min(EdgeWidth, height);
    painter.fillRect(QRect(area.left(), top, side, height), edge);
    painter.fillRect(QRect(area.right() - side + 1, top, side, height), edge);
    // The top and bottom rims leave the corners to the sides, so that a
    // translucent edge is laid once everywhere.
    const int between = std::max(width - 2 * side, 0);
    painter.fillRect(QRect(area.left() + side, top, between, rim), edge);
    painter.fillRect(QRect(area.left() + side, area.bottom() - rim + 1, between, rim), edge);
    painter.restore();
}

} // namespace SelectionFrame
