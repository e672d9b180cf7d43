#include "ui/preview/LedStripView.h"

#include "model/ScrollSettings.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A strip of 64 columns shows 12-pixel LEDs at this size.
constexpr int HintPitch = 12;

} // namespace

LedStripView::LedStripView(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted, the black around the strip included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // One pixel per LED at the most columns the strip can show.
    setMinimumSize(ScrollSettings::MaxVisible, DotGrid::Rows);
}

QSize LedStripView::sizeHint() const
{
    return {64 * HintPitch, (DotGrid::Rows + 2) * HintPitch};
}

QRect LedStripView::stripRect() const
{
    const int visible = int(columns_.size());
    const LedStripLayout layout = LedStripLayout::fit(width(), height(), visible);
    return {layout.left, layout.top, visible * layout.pitch, DotGrid::Rows * layout.pitch};
}

void LedStripView::showFrame(std::span<const StripFrame::Mask> columns)
{
    if (std::equal(columns.begin(), columns.end(), columns_.begin(), columns_.end()))
        return;
    const bool sameLayout = columns.size() == columns_.size();
    columns_.assign(columns.begin(), columns.end());
    // With as many columns as before the strip stays where it was, and the
    // black around it needs no repaint.
    if (sameLayout)
        update(stripRect());
    else
        update();
}

void LedStripView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_.paint(painter, rect(), event->rect(), columns_);
}
