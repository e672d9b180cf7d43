#include "ui/band/GridView.h"

#include "ui/document/PatternDocument.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>

#include <algorithm>

GridView::GridView(const PatternDocument& document, QWidget* parent)
    : QWidget(parent), document_(document)
{
    // The coordinate readout follows the pointer without a button held.
    setMouseTracking(true);
    // The band is painted whole; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab gives the edit keys back to the band; a click does not take the
    // focus, so that a dot switched under "点の切り替え" leaves it on the
    // control that had it.
    setFocusPolicy(Qt::TabFocus);
}

void GridView::dockTop(QWidget* control, int height)
{
    top_.append({control, height});
    placeDocked();
}

void GridView::dockBottom(QWidget* control, int height)
{
    bottom_.append({control, height});
    placeDocked();
}

void GridView::placeDocked()
{
    int y = 0;
    for (const Docked& d : top_) {
        d.control->setGeometry(0, y, width(), d.height);
        y += d.height;
    }
    const int topHeight = y;
    y = height();
    for (const Docked& d : bottom_) {
        y -= d.height;
        d.control->setGeometry(0, y, width(), d.height);
    }
    geometry_ = Grid::bandGeometry(height(), topHeight, height() - y, 0);
}

BandPainter::Band GridView::band() const
{
    return {geometry_, width(), scrollPosition_, document_.width()};
}

QRect GridView::bandOnScreen() const
{
    return {mapToGlobal(QPoint(0, geometry_.top)), QSize(width(), std::max(geometry_.height, 0))};
}

std::function<QRect()> GridView::bandOnScreenOf(QWidget& window)
{
    return [window = QPointer<QWidget>(&window)] {
        const GridView* view = window ? window->findChild<GridView*>() : nullptr;
        return view ? view->bandOnScreen() : QRect();
    };
}

std::optional<Grid::Cell> GridView::cellAt(int x, int y) const noexcept
{
    return Grid::hitTest(x, y, geometry_, scrollPosition_, document_.width());
}

std::optional<std::string> GridView::readoutAt(int x, int y) const
{
    return Grid::readout(x, y, geometry_, scrollPosition_, document_.width());
}

QPoint GridView::dotCorner(int column, int row) const noexcept
{
    return {(column - 1 - scrollPosition_) * geometry_.dotSize, Grid::dotTop(row, geometry_)};
}

void GridView::repaintBand()
{
    update(0, geometry_.top, width(), geometry_.height);
}

void GridView::repaintDotAt(int x, int y)
{
    update(x, y, geometry_.dotSize, geometry_.dotSize);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDocked();
    emit resized();
}

void GridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_.paint(painter, event->rect(), band(), document_.grid());
}

void GridView::focusInEvent(QFocusEvent*)
{
    // The dots look the same with the focus: only what marks it repaints.
    emit focusChanged();
}

void GridView::focusOutEvent(QFocusEvent*)
{
    emit focusChanged();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (const auto cell = cellAt(p.x(), p.y()))
        emit cellPressed(event->button(), cell->column, cell->row);
    else
        emit pressedOffPattern(event->button());
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit moved(p.x(), p.y());
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
    event->accept();
}

void GridView::wheelEvent(QWheelEvent* event)
{
    // The wheel over a docked control that left it unused reaches here too;
    // only the band's own wheel scrolls.
    const int y = event->position().toPoint().y();
    if (!wheelTarget_ || y < geometry_.top || y >= geometry_.top + geometry_.height) {
        event->ignore();
        return;
    }
    // Placed over the target's middle: should the target leave it unused,
    // it comes back here from outside the band and ends.
    const QPointF at = QRectF(wheelTarget_->rect()).center();
    QWheelEvent forwarded(at, wheelTarget_->mapToGlobal(at), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                          event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(wheelTarget_, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}
