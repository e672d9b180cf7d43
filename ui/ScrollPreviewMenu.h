#pragma once

#include <QObject>

#include <functional>

class DotGrid;
class QAction;
class QMenu;
class QWidget;
class ScrollPreview;

// The view menu's "流れる表示..." item and the preview window it opens,
// made on first use as a window of its own owned by the editor's window.
// The preview is told the pattern whenever it changes, so it follows every
// edit, also while playing.
class ScrollPreviewMenu : public QObject {
    Q_OBJECT

public:
    struct Pattern {
        const DotGrid* grid;
        int width;
    };
    using Source = std::function<Pattern()>;

    // Adds the item to menu; the pattern is read from source.
    ScrollPreviewMenu(QMenu* menu, QWidget* window, Source source);

    QAction* OpenAction;
    // The preview window, once opened.
    ScrollPreview* preview() const noexcept { return preview_; }

public slots:
    void open();
    void patternChanged();

private:
    QWidget* window_;
    Source source_;
    ScrollPreview* preview_ = nullptr;
};
