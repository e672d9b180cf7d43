#pragma once

#include <QImage>
#include <QString>

// The first pixel where two images of one size differ, for a failure
// message; empty when they agree.
inline QString firstDifference(const QImage& expected, const QImage& actual)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 expected, %4 painted")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16)
                    .arg(actual.pixel(x, y), 8, 16);
    return {};
}
