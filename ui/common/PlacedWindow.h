#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Places a window of ours that is not a dialog of the moment (the scrolling
// preview, the export window): the first time it opens in a run it goes
// where the user last left it, or, the first time ever, beside the anchor
// (the main window) where the screen has room, else where it covers the
// least of the part of the anchor that spared gives on the screen (the
// band) (WindowSpot). Each time it is hidden its place and size are
// stored under key.
class PlacedWindow : public QObject {
public:
    // Watches window, whose lifetime it shares as a child.
    PlacedWindow(QWidget& window, QWidget& anchor, QString key, std::function<QRect()> spared);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void moveBesideAnchor();

    QWidget& window_;
    QPointer<QWidget> anchor_;
    QString key_;
    std::function<QRect()> spared_;
    bool placed_ = false;
};
