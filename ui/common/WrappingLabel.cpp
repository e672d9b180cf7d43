#include "ui/common/WrappingLabel.h"

#include <QResizeEvent>

#include <algorithm>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    // Qt lays a window out by minimum sizes only; the height for the
    // current width is the one that keeps every line in view.
    size.setHeight(std::max(size.height(), heightForWidth(width())));
    return size;
}

void WrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A narrower label needs more lines: the layout is told only when the
    // need changed, so that laying out again comes to rest.
    const int needed = heightForWidth(event->size().width());
    if (needed != neededHeight_) {
        neededHeight_ = needed;
        updateGeometry();
    }
}
