#include "ui/band/SelectionOverlay.h"

#include "model/DotGrid.h"
#include "ui/band/GridView.h"
#include "ui/band/PointerCell.h"
#include "ui/band/SelectionFrame.h"

#include <QPainter>
#include <QRegion>

SelectionOverlay::SelectionOverlay(GridView& view, std::function<ColumnRange()> selected)
    : QWidget(&view), view_(view), selected_(std::move(selected))
{
    setObjectName(QStringLiteral("SelectionOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    fitToBand();
    show();
}

void SelectionOverlay::fitToBand()
{
    const Grid::Geometry& band = view_.bandGeometry();
    setGeometry(0, band.top, view_.width(), std::max(band.height, 0));
}

QRect SelectionOverlay::frameRect() const
{
    const ColumnRange range = selected_();
    const int dotSize = view_.bandGeometry().dotSize;
    if (range.empty() || dotSize <= 0)
        return {};
    const PointerCell::Span span = PointerCell::columnsSpan(range, dotSize, view_.scrollPosition());
    return QRect(span.left, 0, span.right - span.left, DotGrid::Rows * dotSize);
}

void SelectionOverlay::repaintFrame()
{
    const QRect now = frameRect();
    update(QRegion(shown_).united(now));
    shown_ = now;
}

void SelectionOverlay::paintEvent(QPaintEvent*)
{
    // A scroll or a change of the pattern repaints the band and the frame
    // with it: remember where it went.
    shown_ = frameRect();
    if (shown_.isEmpty())
        return;
    // The edit keys that a focused field keeps never reach the selection:
    // its edge is bright only while the band (or nothing) has the focus.
    const QWidget* focus = view_.window()->focusWidget();
    const bool aside = focus && focus != &view_;
    QPainter painter(this);
    SelectionFrame::paint(painter, {shown_.left(), shown_.left() + shown_.width()}, 0, shown_.height(),
                          aside ? SelectionFrame::EdgeAside : SelectionFrame::Edge);
}
