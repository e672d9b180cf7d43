/*
 * Lays a see-through child widget over the view's band and frames the selected columns in it,
 * asking for the selection and the geometry afresh at every paint.
 */
#include "ui/SelectionOverlay.h"

#include "model/DotGrid.h"
#include "ui/GridView.h"
#include "ui/PointerCell.h"
#include "ui/SelectionFrame.h"

#include <QPainter>

SelectionOverlay::SelectionOverlay(GridView& view, std::function<ColumnRange()> selected)
    : QWidget(&view), view_(view), selected_(std::move(selected))
{
    // Presses and moves have to reach the view beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    fitToBand();
    show();
}

void SelectionOverlay::fitToBand()
{
    const Grid::Geometry& band = view_.bandGeometry();
    // A negative band height would be no valid size, so it becomes an empty widget.
    setGeometry(0, band.top, view_.width(), std::max(band.height, 0));
}

void SelectionOverlay::paintEvent(QPaintEvent*)
{
    const ColumnRange range = selected_();
    const int dotSize = view_.bandGeometry().dotSize;
    if (range.empty() || dotSize <= 0)
        return;
    QPainter painter(this);
    SelectionFrame::paint(painter, PointerCell::columnsSpan(range, dotSize, view_.scrollPosition()),
                          0, DotGrid::Rows * dotSize);
}
