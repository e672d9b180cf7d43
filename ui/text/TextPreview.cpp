/*
 * Shows a block of columns as a fixed-size strip of dots. setColumns() stores the block and sizes
 * the widget from it, and painting reads the stored block.
 */
#include "ui/text/TextPreview.h"

#include "model/DotGrid.h"
#include "picture/LedDot.h"
#include "ui/band/BandPainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

TextPreview::TextPreview(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void TextPreview::setColumns(ColumnBlock columns)
{
    columns_ = std::move(columns);
    // sizeHint() reads columns_, so the new block must be stored before this.
    setFixedSize(sizeHint());
    update();
}

QSize TextPreview::sizeHint() const
{
    return {std::max(columns_.columns(), 1) * DotSize, DotGrid::Rows * DotSize};
}

void TextPreview::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, BandPainter::Background);
    // Pixels count from 0 and columns from 1: pixels 20 to 40 give columns 20 / 8 + 1 = 3 to 40 /
    // 8 + 1 = 6.
    const int first = std::max(exposed.left() / DotSize + 1, 1);
    const int last = std::min(exposed.right() / DotSize + 1, columns_.columns());
    for (int c = first; c <= last; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            LedDot::draw(painter, (c - 1) * DotSize, (r - 1) * DotSize, DotSize,
                                      columns_.cell(c, r) ? BandPainter::Lit : BandPainter::Unlit);
}
