/*
 * Draws the visible part of the dot grid into an exposed rectangle. paint() cuts the rectangle to
 * the band, finds the columns and rows it touches and picks one of two ways: drawing a ready dot
 * image per cell, or copying whole runs of dots from prepared pixel lines into an off-screen image
 * that is drawn once. Both ways start from the images of stamp(), so they show the same dots.
 * Images, run table and off-screen buffer are kept between paints, so a paint at an unchanged dot
 * size can reuse them.
 */
#include "ui/band/BandPainter.h"

#include "picture/LedDot.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstring>

const QColor BandPainter::Background = QColor::fromRgb(LedDot::Background);
const QColor BandPainter::Lit = QColor::fromRgb(LedDot::Lit);
const QColor BandPainter::Unlit = QColor::fromRgb(LedDot::Unlit);

const QImage& BandPainter::stamp(bool lit, int size)
{
    // Both images are remade together, so a reference to one stays good when the other is asked
    // for at the same size. The null test covers the first call.
    if (size != stampSize_ || litStamp_.isNull()) {
        stampSize_ = size;
        for (auto [image, colour] : {std::pair{&litStamp_, Lit}, std::pair{&unlitStamp_, Unlit}}) {
            *image = QImage(size, size, QImage::Format_RGB32);
            image->fill(Background);
            QPainter painter(image);
            LedDot::draw(painter, 0, 0, size, colour);
        }
    }
    return lit ? litStamp_ : unlitStamp_;
}

void BandPainter::paint(QPainter& painter, const QRect& exposed, const Band& band,
                        const DotGrid& grid, Strategy strategy)
{
    const Grid::Geometry& g = band.geometry;
    const QRect area = exposed & QRect(0, g.top, band.clientWidth, g.height);
    if (area.isEmpty())
        return;
    // Without a dot size there are no columns, and the area gets plain background below.
    const Grid::ColumnRange columns =
        g.dotSize <= 0 ? Grid::ColumnRange{}
                       : Grid::visibleColumns(area.left(), area.right(), g.dotSize,
                                              band.scrollPosition, band.width);
    const Grid::ColumnRange rows = Grid::visibleRows(area.top(), area.bottom(), g);
    if (columns.empty() || rows.empty()) {
        painter.fillRect(area, Background);
        return;
    }
    if (strategy == Strategy::Fastest) {
        // Composing lands on the same device pixels as stamping only while
        // the painter maps whole pixels to whole pixels.
        const QTransform t = painter.deviceTransform();
        // A translation by whole pixels passes; a shift of 0.5 or a scale of 1.5 does not, and the
        // dots are then stamped.
        const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == int(t.dx()) &&
                                 t.dy() == int(t.dy());
        strategy = wholePixels && g.dotSize <= MaxRunDotSize ? Strategy::Runs : Strategy::Stamps;
    }
    if (strategy == Strategy::Runs)
        paintRuns(painter, area, band, grid, columns, rows);
    else
        paintStamps(painter, area, band, grid, columns, rows);
}

void BandPainter::paintStamps(QPainter& painter, const QRect& area, const Band& band,
                              const DotGrid& grid, Grid::ColumnRange columns,
                              Grid::ColumnRange rows)
{
    const Grid::Geometry& g = band.geometry;
    painter.fillRect(area, Background);
    const QImage& lit = stamp(true, g.dotSize);
    const QImage& unlit = stamp(false, g.dotSize);
    painter.save();
    // Dots at the area's edge may stick out of it. The clip cuts them, and save() with restore()
    // gives the caller its own clip back.
    painter.setClipRect(area);
    for (int k = columns.first; k <= columns.last; ++k) {
        // k counts from 0 at the window's left edge, columns from 1: at scroll position 10, k = 0
        // is column 11.
        const int column = band.scrollPosition + 1 + k;
        for (int i = rows.first; i <= rows.last; ++i)
            painter.drawImage(k * g.dotSize, g.top + i * g.dotSize,
                              grid.cell(column, i + 1) ? lit : unlit);
    }
    painter.restore();
}

void BandPainter::paintRuns(QPainter& painter, const QRect& area, const Band& band,
                            const DotGrid& grid, Grid::ColumnRange columns, Grid::ColumnRange rows)
{
    const Grid::Geometry& g = band.geometry;
    const int size = g.dotSize;
    // The run table depends on the dot size, so it is rebuilt only when that changes.
    if (runs_.dotSize() != size)
        runs_.build(stamp(true, size), stamp(false, size), size);
    const int runDots = runs_.runDots();
    const int runPixels = runs_.runPixels();

    // Rounds up, so that a partly filled last run counts: with 8 dots a run, columns 0 to 9 give
    // (9 - 0 + 8) / 8 = 2 runs.
    const int runCount = (columns.last - columns.first + runDots) / runDots;
    const int rowCount = rows.last - rows.first + 1;
    runIndex_.resize(std::size_t(rowCount) * std::size_t(runCount));
    // Columns past the grid's last show unlit dots, like cell() reports them.
    const int lastCell = std::min(columns.last, DotGrid::Columns - 1 - band.scrollPosition);
    for (int run = 0; run < runCount; ++run) {
        // A run's bits for all 16 rows at once, one column of cells at a
        // time: the column's cells are consecutive bytes, so the compiler
        // turns this into a few vector operations per column.
        std::array<std::uint8_t, DotGrid::Rows> lit{};
        const int first = columns.first + run * runDots;
        // The bound keeps the cell pointer inside the grid's bytes. For a run wholly past the grid
        // the loop does not start and its bits stay 0.
        const int last = std::min(first + runDots - 1, lastCell);
        for (int k = first; k <= last; ++k) {
            const std::uint8_t* cells =
                grid.bytes().data() + DotGrid::indexOf(band.scrollPosition + 1 + k, 1);
            // Bit 0 is the run's leftmost dot. One byte per row has room for 8 dots, so a run must
            // not be longer.
            const auto bit = std::uint8_t(1u << (k - first));
            for (int i = 0; i < DotGrid::Rows; ++i)
                lit[i] |= cells[i] != 0 ? bit : std::uint8_t(0);
        }
        for (int i = rows.first; i <= rows.last; ++i)
            runIndex_[std::size_t(i - rows.first) * std::size_t(runCount) + std::size_t(run)] =
                lit[i];
    }

    // Only the dots are composed: the black right of the last visible
    // column (where the window or the pattern ends) and below row 16 is
    // filled, which costs less than copying it.
    const int bandTop = area.top() - g.top;
    // With dots of 10 pixels and 9 as the last column, the dots end at pixel 100. An area 100 wide
    // that starts at 30 then has 100 - 30 = 70 pixels of dots and 30 of background.
    const int width = std::min(area.width(), (columns.last + 1) * size - area.left());
    const int height = std::min(area.height(), DotGrid::Rows * size - bandTop);
    if (width < area.width())
        painter.fillRect(QRect(area.left() + width, area.top(), area.width() - width, height),
                         Background);
    // This strip takes the full width, as the fill on the right stops at height and leaves out the
    // corner.
    if (height < area.height())
        painter.fillRect(QRect(area.left(), area.top() + height, area.width(),
                               area.height() - height),
                         Background);
    // The buffer only grows, each side for itself. Old pixels beyond width and height do no harm,
    // because just that part is drawn at the end.
    if (composed_.width() < width || composed_.height() < height)
        composed_ = QImage(std::max(width, composed_.width()), std::max(height, composed_.height()),
                           QImage::Format_RGB32);
    // The first run may start left of the area, inside a dot cut by its edge.
    const int firstRunX = columns.first * size - area.left();
    uchar* const bits = composed_.bits();
    const qsizetype stride = composed_.bytesPerLine();
    const std::size_t litStride = runs_.litStride();
    for (int y = 0; y < height; ++y) {
        auto* const out = reinterpret_cast<std::uint32_t*>(bits + y * stride);
        const std::uint32_t* const runLines = runs_.runLine(0, (bandTop + y) % size);
        const std::uint8_t* const lit =
            runIndex_.data() + std::size_t((bandTop + y) / size - rows.first) * std::size_t(runCount);
        for (int run = 0; run < runCount; ++run) {
            const int x = firstRunX + run * runPixels;
            // Cuts the run to the buffer: at x = -4 the copy begins 4 pixels into the run's line,
            // and the last run stops at width.
            const int from = std::max(x, 0);
            const int to = std::min(x + runPixels, width);
            std::memcpy(out + from, runLines + lit[run] * litStride + (from - x),
                        std::size_t(to - from) * sizeof(std::uint32_t));
        }
    }
    painter.drawImage(area.topLeft(), composed_, QRect(0, 0, width, height));
}
