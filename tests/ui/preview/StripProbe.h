#pragma once

#include "ui/preview/LedStripView.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <algorithm>

// The LEDs of the strip as painted now, read from its pixels, as "x:row"
// for each lit one (x from 0 at the left, rows from 1). The layout is
// worked out here from the view's size: square cells as large as fit V
// across and 16 down, centred. An LED whose centre is neither lit red nor
// unlit dark is reported as "?x:row".
inline QStringList litLeds(LedStripView& strip, int visible)
{
    const QImage image = strip.grab().toImage();
    const int pitch = std::max(1, std::min(image.width() / visible, image.height() / 16));
    const int left = (image.width() - visible * pitch) / 2;
    const int top = (image.height() - 16 * pitch) / 2;
    QStringList lit;
    for (int x = 0; x < visible; ++x)
        for (int row = 1; row <= 16; ++row) {
            const QColor c = image.pixelColor(left + x * pitch + pitch / 2,
                                              top + (row - 1) * pitch + pitch / 2);
            const QString name = QStringLiteral("%1:%2").arg(x).arg(row);
            if (c.red() >= 200 && c.green() < 160 && c.blue() < 140)
                lit << name;
            else if (!(c.red() > 20 && c.red() < 90 && c.green() < 40 && c.blue() < 40))
                lit << QLatin1Char('?') + name + QLatin1Char(' ') + c.name();
            // The cell's corner lies outside every LED and its glow.
            if (image.pixelColor(left + x * pitch, top + (row - 1) * pitch) != QColor(Qt::black))
                lit << QLatin1String("corner not black at ") + name;
        }
    return lit;
}

