#pragma once

#include "model/DotGrid.h"
#include "ui/band/DotRunTable.h"
#include "ui/band/GridGeometry.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

class QPainter;
class QRect;

// Paints the grid band: a black field with a circle for every dot of the
// pattern, red when lit and grey when not. Only the part of the band inside
// the exposed rectangle is painted, and only the dots whose squares meet it,
// so a repaint costs what the window shows rather than the pattern's width.
// Each dot is stamped from a picture drawn once per colour and size; where
// the dots are small, so that a window shows thousands of them, the exposed
// part is instead composed line by line from runs of stamped dots into an
// image kept between repaints and drawn in one call.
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

    // Both ways give the same pixels; Fastest picks the cheaper one for the
    // dot size and the painter, the others exist to compare them.
    enum class Strategy { Fastest, Stamps, Runs };

    // Above this size a window shows few enough dots that stamping each one
    // costs no more than composing the band.
    static constexpr int MaxRunDotSize = 12;

    void paint(QPainter& painter, const QRect& exposed, const Band& band, const DotGrid& grid,
               Strategy strategy = Strategy::Fastest);

private:
    const QImage& stamp(bool lit, int size);
    void paintStamps(QPainter& painter, const QRect& area, const Band& band, const DotGrid& grid,
                     Grid::ColumnRange columns, Grid::ColumnRange rows);
    void paintRuns(QPainter& painter, const QRect& area, const Band& band, const DotGrid& grid,
                   Grid::ColumnRange columns, Grid::ColumnRange rows);

    int stampSize_ = 0;
    QImage litStamp_;
    QImage unlitStamp_;
    DotRunTable runs_;
    QImage composed_;
    std::vector<std::uint8_t> runIndex_; // per visible row and run: its lit bits
};
