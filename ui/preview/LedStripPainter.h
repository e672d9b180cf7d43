#pragma once

#include "model/StripFrame.h"
#include "ui/band/DotRunTable.h"
#include "ui/preview/LedStripLayout.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;
class QRect;

// Paints the scrolling strip: a black field with 16 rows of round LEDs per
// visible column, lit ones red with a soft glow, unlit ones dark. The two
// LED pictures are drawn once per cell size; a frame is composed from runs
// of them line by line (DotRunTable) into an image kept between frames, and
// composed again only when the lit columns or the cell size change.
class LedStripPainter {
public:
    static const QColor Background;
    static const QColor UnlitFill;

    // One LED in a pitch x pitch cell on black.
    static QImage sprite(bool lit, int pitch);

    // Paints the view (its rectangle `view`) for one frame: the strip laid
    // out by LedStripLayout with the given masks (see StripFrame), black
    // around it. Only the part inside `exposed` is drawn.
    void paint(QPainter& painter, const QRect& view, const QRect& exposed,
               std::span<const StripFrame::Mask> columns);

private:
    void prepare(int pitch);
    void compose(std::span<const StripFrame::Mask> columns, int pitch);

    int pitch_ = 0;
    QImage litSprite_;
    QImage unlitSprite_;
    DotRunTable runs_;
    QImage composed_;
    std::vector<StripFrame::Mask> composedColumns_;
    std::vector<std::uint8_t> runIndex_; // per row and run: its lit bits
};
