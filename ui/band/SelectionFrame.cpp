#include "ui/band/SelectionFrame.h"

#include <QPainter>

namespace SelectionFrame {

void paint(QPainter& painter, PointerCell::Span span, int top, int height)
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
    const int edge = std::min(EdgeWidth, width);
    painter.fillRect(QRect(area.left(), top, edge, height), Edge);
    painter.fillRect(QRect(area.right() - edge + 1, top, edge, height), Edge);
    painter.fillRect(QRect(area.left(), top, width, std::min(EdgeWidth, height)), Edge);
    painter.fillRect(QRect(area.left(), area.bottom() - std::min(EdgeWidth, height) + 1, width,
                           std::min(EdgeWidth, height)), Edge);
    painter.restore();
}

} // namespace SelectionFrame
