#pragma once

#include "output/FirmwareSettings.h"

#include <QObject>

class PatternDocument;
class QAction;
class QMenu;
class QWidget;
class ScrollPreview;

// The view menu's "流れる表示..." item and the preview window it opens,
// made on first use as a window of its own owned by the editor's window.
// While it is open the preview is told of every change of the document, so
// it follows each edit, also while playing.
class ScrollPreviewMenu : public QObject {
    Q_OBJECT

public:
    // Adds the item to menu.
    ScrollPreviewMenu(QMenu* menu, const PatternDocument& document, QWidget* window);

    QAction* OpenAction;
    // The preview window, once opened.
    ScrollPreview* preview() const noexcept { return preview_; }

    // What a firmware starts from: the preview's speed and gap, and its
    // board when it follows one, else as many units of the first firmware
    // board as fill its columns. Before the preview was first opened, the
    // settings it keeps between runs.
    FirmwareSettings firmwareStart() const;

public slots:
    void open();

private:
    void patternChanged();

    const PatternDocument& document_;
    QWidget* window_;
    ScrollPreview* preview_ = nullptr;
};
