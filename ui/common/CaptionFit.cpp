#include "ui/common/CaptionFit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace CaptionFit {

int windowWidth(int captionAdvance, int titleBarHeight) noexcept
{
    return captionAdvance + TitleBarSquares * titleBarHeight;
}

void widenForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int advance = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    const int barHeight = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const QMargins margins = grid->contentsMargins();
    const int inner = windowWidth(advance, barHeight) - margins.left() - margins.right();
    // QMessageBox fixes its size from its layout's minimum width; a spacer
    // of no height across the top row raises that minimum and nothing else.
    grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1,
                  grid->columnCount());
}

} // namespace CaptionFit
