#pragma once

#include "ui/band/PointerCell.h"

#include <QColor>

class QPainter;

// The selected columns drawn over the band: a translucent wash with a
// solid edge, so that the dots under it stay readable.
namespace SelectionFrame {

inline const QColor Wash{64, 160, 255, 72};
inline const QColor Edge{64, 160, 255};
// The edge while another control of the window has the keyboard focus,
// faded as an unfocused list's selection is.
inline const QColor EdgeAside{64, 160, 255, 96};
inline constexpr int EdgeWidth = 2;

// Paints the frame over the span's pixels from top down height pixels.
void paint(QPainter& painter, PointerCell::Span span, int top, int height, const QColor& edge = Edge);

} // namespace SelectionFrame
