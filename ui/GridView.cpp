/*
 * Keeps the docked controls in place and passes the surface's events on as signals. Docking a
 * control and resizing the view both run placeDocked(), which lays out the two lists afresh from
 * the current size. The event handlers only convert positions to whole client pixels and emit.
 */
#include "ui/GridView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

GridView::GridView(QWidget* parent) : QWidget(parent)
{
    // The coordinate readout follows the pointer without a button held.
    setMouseTracking(true);
    // The band is painted whole by its receiver; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Works upwards from the bottom edge: at height 400, controls of 20 and 30 rows start at 380
    // and 350.
    y = height();
    for (const Docked& d : bottom_) {
        y -= d.height;
        d.control->setGeometry(0, y, width(), d.height);
    }
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The controls are placed before the signal, so its receivers see the new layout.
    placeDocked();
    emit resized();
}

void GridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    emit paintRequested(painter, event->rect());
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit pressed(event->button(), p.x(), p.y());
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
