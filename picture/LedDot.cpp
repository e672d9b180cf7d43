#include "picture/LedDot.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace LedDot {

void draw(QPainter& painter, int left, int top, int size, const QColor& fill)
{
    if (size <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(Background), 1));
    painter.setBrush(fill);
    // An aliased one-pixel outline of rect (x, y, w, h) covers w + 1 by h + 1
    // pixels, hence the size - 1.
    painter.drawEllipse(QRect(left, top, size - 1, size - 1));
    painter.restore();
}

} // namespace LedDot
