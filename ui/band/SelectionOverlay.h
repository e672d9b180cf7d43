#pragma once

#include "model/ColumnRange.h"

#include <QWidget>

#include <functional>

class GridView;

// The selected columns' frame, drawn over the band by a see-through child
// of the view that lets every mouse event through to it. The band repaints
// what lies under the frame first, so the frame follows every scroll and
// every change of the pattern without being told.
class SelectionOverlay : public QWidget {
public:
    // selected gives the columns to frame, cut to the pattern; empty for
    // none.
    SelectionOverlay(GridView& view, std::function<ColumnRange()> selected);

    // Covers the band again after the view changed its size.
    void fitToBand();
    // Repaints where the frame was and where it is now, after the
    // selection changed: a drag over many columns redraws only the edges
    // that moved, not the whole band.
    void repaintFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the frame lies on the overlay now; empty for none.
    QRect frameRect() const;

    GridView& view_;
    std::function<ColumnRange()> selected_;
    QRect shown_;
};
