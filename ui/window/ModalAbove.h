#pragma once

#include <QObject>

// Keeps a modal window of ours above every other window of ours, not only
// above the one it was opened from. Window managers stack a dialog over
// the window it belongs to; the export window and the scrolling preview
// also belong to the main window, so a click on one of them would raise it
// over a file dialog that blocks it. A modal window is therefore made to
// belong to the whole program as it shows: X11 window managers then keep
// it above all of the program's windows.
class ModalAbove : public QObject {
public:
    // Watches the application's windows while parent lives.
    explicit ModalAbove(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
