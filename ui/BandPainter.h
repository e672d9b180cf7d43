#pragma once

#include "DotGrid.h"
#include "GridGeometry.h"

#include <QColor>
#include <QImage>

class QPainter;
class QRect;

// Paints the grid band: a black field with a circle for every dot of the
// pattern, red when lit and grey when not. Only the part of the band inside
// the exposed rectangle is painted, and only the dots whose squares meet it,
// so a repaint costs what the window shows rather than the pattern's width.
// Each dot is stamped from a picture drawn once per colour and size.
class BandPainter {
public:
    struct Band {
        Grid::Geometry geometry;
        int clientWidth = 0;
        int scrollPosition = 0; // p: pattern columns scrolled off to the left
        int width = 0;          // W
    };

    static const QColor Background;
    static const QColor Lit;
    static const QColor Unlit;

    void paint(QPainter& painter, const QRect& exposed, const Band& band, const DotGrid& grid);

    // One dot as a circle filling the square, one-pixel black outline: the
    // pixels stay within the square's columns left..left+size-1 and rows
    // top..top+size-1, like a GDI ellipse whose box excludes its right and
    // bottom edges.
    static void drawDotShape(QPainter& painter, int left, int top, int size, const QColor& fill);

private:
    const QImage& stamp(bool lit, int size);

    int stampSize_ = 0;
    QImage litStamp_;
    QImage unlitStamp_;
};
