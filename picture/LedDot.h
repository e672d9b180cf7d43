#pragma once

#include <QRgb>

class QColor;
class QPainter;

// One LED as the band shows it, shared by the band and the pictures of the
// LED look so that both draw the very same pixels. QPainter on a QImage
// needs Qt GUI only, so the exporter can draw it without a display.
namespace LedDot {

inline constexpr QRgb Background = 0xFF000000;
inline constexpr QRgb Lit = 0xFFFF0000;
inline constexpr QRgb Unlit = 0xFF808080;

// A circle filling the square, one-pixel black outline: the pixels stay
// within the square's columns left..left+size-1 and rows top..top+size-1,
// like a GDI ellipse whose box excludes its right and bottom edges.
void draw(QPainter& painter, int left, int top, int size, const QColor& fill);

} // namespace LedDot
