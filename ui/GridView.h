#pragma once

#include <QList>
#include <QWidget>

class QPainter;

// The main window's client area. Controls docked to its top and bottom
// edges span its width; the bare surface left between them is the grid
// band. Painting, size changes, presses, moves and the context menu of the
// surface are handed to the window as signals, with points in client
// coordinates (origin at the area's top-left corner).
class GridView : public QWidget {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    // Docks a control with a fixed height along the top edge, below those
    // docked before it.
    void dockTop(QWidget* control, int height);
    // Docks a control with a fixed height along the bottom edge, above
    // those docked before it.
    void dockBottom(QWidget* control, int height);

signals:
    void resized();
    // Emitted while painting: the receiver draws the exposed part with the
    // painter before the signal returns.
    void paintRequested(QPainter& painter, const QRect& exposed);
    void pressed(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void placeDocked();

    struct Docked {
        QWidget* control;
        int height;
    };
    QList<Docked> top_;
    QList<Docked> bottom_;
};
