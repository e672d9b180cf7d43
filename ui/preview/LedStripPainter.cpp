/*
 * Draws a strip of LEDs by composing it whole into a kept image and copying the exposed part to
 * the widget. paint() lays out the strip and fills the margins, then compose() has prepare() renew
 * the LED sprites and run table if the pitch changed, and rebuilds composed_ if the masks differ.
 * pitch_ and composedColumns_ say what the kept image shows, so they must change together with it.
 */
#include "ui/preview/LedStripPainter.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cstring>

const QColor LedStripPainter::Background(0, 0, 0);
const QColor LedStripPainter::UnlitFill(0x38, 0x12, 0x12);

namespace {

// The LED's lens takes this share of the cell's width; a lit one's glow
// fills the rest of the cell and fades out towards its edge.
constexpr double LensShare = 0.72;

// The wide glow goes down first and the solid lens over it. Gradient positions are shares of the
// radius, so LensShare marks the lens's edge, from where the glow fades from alpha 150 to 0 at the
// cell's border.
void drawLit(QPainter& painter, const QPointF& centre, double half)
{
    QRadialGradient glow(centre, half);
    glow.setColorAt(0.0, QColor(255, 40, 20, 255));
    glow.setColorAt(LensShare, QColor(255, 0, 0, 150));
    glow.setColorAt(1.0, QColor(255, 0, 0, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, half, half);

    const double lens = half * LensShare;
    QRadialGradient core(centre, lens);
    core.setColorAt(0.0, QColor(255, 110, 80));
    core.setColorAt(0.5, QColor(255, 40, 24));
    core.setColorAt(1.0, QColor(230, 0, 0));
    painter.setBrush(core);
    painter.drawEllipse(centre, lens, lens);
}

} // namespace

QImage LedStripPainter::sprite(bool lit, int pitch)
{
    QImage image(pitch, pitch, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double half = pitch / 2.0;
    const QPointF centre(half, half);
    if (lit) {
        drawLit(painter, centre, half);
    } else {
        painter.setBrush(UnlitFill);
        painter.drawEllipse(centre, half * LensShare, half * LensShare);
    }
    return image;
}

void LedStripPainter::prepare(int pitch)
{
    // pitch_ starts at 0 and the layout's pitch is at least 1, so the first call builds the
    // sprites.
    if (pitch == pitch_)
        return;
    pitch_ = pitch;
    litSprite_ = sprite(true, pitch);
    unlitSprite_ = sprite(false, pitch);
    runs_.build(litSprite_, unlitSprite_, pitch);
    // Forgetting the columns forces compose() to draw again; unchanged masks would otherwise keep
    // the image of the old cell size.
    composedColumns_.clear();
}

void LedStripPainter::compose(std::span<const StripFrame::Mask> columns, int pitch)
{
    prepare(pitch);
    if (std::equal(columns.begin(), columns.end(), composedColumns_.begin(),
                   composedColumns_.end()))
        return;
    composedColumns_.assign(columns.begin(), columns.end());

    const int visible = int(columns.size());
    const int runDots = runs_.runDots();
    // Rounds up so that a partial run is counted: 10 columns in runs of 4 need (10 + 3) / 4 = 3
    // runs.
    const int runCount = (visible + runDots - 1) / runDots;
    runIndex_.assign(std::size_t(DotGrid::Rows) * std::size_t(runCount), 0);
    for (int x = 0; x < visible; ++x) {
        // A run's dots are bits of one byte, so it may hold at most 8. With 4 dots per run and 3
        // runs per row, column 5 in row 2 sets bit 1 of byte 2 * 3 + 1 = 7.
        const auto bit = std::uint8_t(1u << (x % runDots));
        std::uint8_t* const run = runIndex_.data() + x / runDots;
        for (int i = 0; i < DotGrid::Rows; ++i)
            if ((columns[std::size_t(x)] >> i) & 1u)
                run[std::size_t(i) * std::size_t(runCount)] |= bit;
    }

    const int width = visible * pitch;
    const int height = DotGrid::Rows * pitch;
    if (composed_.width() != width || composed_.height() != height)
        composed_ = QImage(width, height, QImage::Format_RGB32);
    const int runPixels = runs_.runPixels();
    const std::size_t litStride = runs_.litStride();
    for (int y = 0; y < height; ++y) {
        auto* const out = reinterpret_cast<std::uint32_t*>(composed_.scanLine(y));
        // Points at the run with no dot lit, for this pixel line of the cell; the run for another
        // bit pattern lies that many litStrides further on.
        const std::uint32_t* const lines = runs_.runLine(0, y % pitch);
        const std::uint8_t* const lit = runIndex_.data() + std::size_t(y / pitch) * std::size_t(runCount);
        for (int run = 0; run < runCount; ++run) {
            // The last run may be cut by the strip's right end.
            const int x = run * runPixels;
            const int count = std::min(runPixels, width - x);
            std::memcpy(out + x, lines + lit[run] * litStride,
                        std::size_t(count) * sizeof(std::uint32_t));
        }
    }
}

void LedStripPainter::paint(QPainter& painter, const QRect& view, const QRect& exposed,
                            std::span<const StripFrame::Mask> columns)
{
    const QRect area = exposed & view;
    if (area.isEmpty())
        return;
    const LedStripLayout layout = LedStripLayout::fit(view.width(), view.height(), int(columns.size()));
    const QRect strip(view.left() + layout.left, view.top() + layout.top,
                      int(columns.size()) * layout.pitch, DotGrid::Rows * layout.pitch);
    // With no columns the strip is empty, so the whole exposed area counts as margin and turns
    // black.
    for (const QRect& margin : QRegion(area).subtracted(strip))
        painter.fillRect(margin, Background);
    const QRect shown = area & strip;
    if (shown.isEmpty() || columns.empty())
        return;
    compose(columns, layout.pitch);
    // Moves the exposed part from view coordinates into the image's own, where the strip starts at
    // 0, 0.
    painter.drawImage(shown.topLeft(), composed_, shown.translated(-strip.topLeft()));
}
