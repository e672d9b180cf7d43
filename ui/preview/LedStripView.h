#pragma once

#include "model/StripFrame.h"
#include "ui/preview/LedStripPainter.h"

#include <QWidget>

#include <span>
#include <vector>

// The simulated strip of the scrolling preview: it shows the frame it was
// last given, scaled to its size, and repaints only when that frame
// changes, and then only the LEDs.
class LedStripView : public QWidget {
    Q_OBJECT

public:
    explicit LedStripView(QWidget* parent = nullptr);

    // The lit rows of each visible column (see StripFrame); their count is
    // the number of visible columns.
    void showFrame(std::span<const StripFrame::Mask> columns);
    std::span<const StripFrame::Mask> frame() const noexcept { return columns_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect stripRect() const;

    std::vector<StripFrame::Mask> columns_;
    LedStripPainter painter_;
};
