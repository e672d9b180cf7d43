#pragma once

#include "ui/band/BandPainter.h"
#include "ui/band/GridGeometry.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class PatternDocument;

// The main window's client area and the grid band on it. Controls docked
// to its top and bottom edges span its width; the bare surface left between
// them is the band, which shows the document's pattern from the scroll
// position on. The view owns the band's geometry, its painting and its hit
// test; points are in client coordinates (origin at the area's top-left
// corner). A press is announced with the cell under it, or as one off the
// pattern.
class GridView : public QWidget {
    Q_OBJECT

public:
    explicit GridView(const PatternDocument& document, QWidget* parent = nullptr);

    // Docks a control with a fixed height along the top edge, below those
    // docked before it.
    void dockTop(QWidget* control, int height);
    // Docks a control with a fixed height along the bottom edge, above
    // those docked before it.
    void dockBottom(QWidget* control, int height);

    // Pattern columns scrolled off to the left; the caller repaints.
    int scrollPosition() const noexcept { return scrollPosition_; }
    void setScrollPosition(int position) noexcept { scrollPosition_ = position; }

    // What the band leaves of the client area between the docked controls;
    // 0 until the view has a size.
    const Grid::Geometry& bandGeometry() const noexcept { return geometry_; }
    BandPainter::Band band() const;

    // The band's rectangle in the screen's coordinates.
    QRect bandOnScreen() const;
    // The same for the view in window, asked for when called: a window
    // of ours opened beside it spares the band; none without a view.
    static std::function<QRect()> bandOnScreenOf(QWidget& window);

    // The pattern cell under client point (x, y), none off the pattern.
    std::optional<Grid::Cell> cellAt(int x, int y) const noexcept;
    // The status bar's readout for client point (x, y), none where it keeps
    // its text.
    std::optional<std::string> readoutAt(int x, int y) const;
    // Top-left corner of the square where the band shows cell (column, row)
    // now.
    QPoint dotCorner(int column, int row) const noexcept;

    // Asks for the repaint of the whole band, or of the one dot square with
    // its top-left corner at client point (x, y).
    void repaintBand();
    void repaintDotAt(int x, int y);

    // The widget that the wheel turned over the band scrolls, as if the
    // wheel had been turned over it (the scroll bar); none by default.
    void setWheelTarget(QWidget* target) noexcept { wheelTarget_ = target; }

signals:
    void resized();
    // A press of button on pattern cell (column, row).
    void cellPressed(Qt::MouseButton button, int column, int row);
    // A press that met no pattern cell.
    void pressedOffPattern(Qt::MouseButton button);
    void moved(int x, int y);
    void contextMenuRequested(const QPoint& globalPos);
    // The band took the keyboard focus or lost it.
    void focusChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeDocked();

    struct Docked {
        QWidget* control;
        int height;
    };

    const PatternDocument& document_;
    QList<Docked> top_;
    QList<Docked> bottom_;
    Grid::Geometry geometry_;
    int scrollPosition_ = 0;
    BandPainter painter_;
    QPointer<QWidget> wheelTarget_;
};
