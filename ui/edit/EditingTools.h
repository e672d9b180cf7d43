#pragma once

#include "model/CellPosition.h"
#include "model/ColumnRange.h"
#include "model/RangeRecord.h"
#include "ui/edit/ColumnClipboard.h"
#include "ui/edit/ColumnSelection.h"
#include "ui/document/CommandRunner.h"

#include <QObject>
#include <QString>

#include <functional>

class EditActions;
class GridView;
class PatternDocument;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QWidget;
class SelectionOverlay;

// The editing tools and the column commands of the "編集" menu, on the
// window's document. The band's left-button gestures are taken here before
// the view sees them, as the chosen tool says: "点の切り替え" leaves them
// to the window as they always were; "なぞって描く" draws strokes; "列を
// 選択" selects columns. Every press still records its cell, and the right
// button is never taken, so the insert menu works under every tool.
class EditingTools : public QObject {
    Q_OBJECT

public:
    static const QString NoPatternMessage;
    static const QString PasteRefusedCaption;
    // Fills the menu with the tools and commands of the window, whose
    // lifetime it shares, and takes the view's left-button gestures.
    EditingTools(QWidget& window, QMenu& menu, PatternDocument& document, GridView& view,
                 QStatusBar& statusBar, CommandRunner guard);

    EditActions& actions() const noexcept { return *actions_; }
    // Forgets the selection, for a pattern that replaces the whole one.
    void clearSelection();
    // The selected columns, cut to the pattern; empty for none.
    ColumnRange selection() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindCommands();
    // True when the press was taken from the view.
    bool press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();
    void startStroke(CellPosition at);
    void extendStroke(CellPosition to);
    CellPosition pointerCell(const QMouseEvent& event) const;

    // The selected columns or, with none selected, the whole pattern.
    ColumnRange target() const;
    // step names the entry in the history.
    void apply(RangeRecord::Kind kind, const QString& step);
    void copy();
    void cut();
    void paste();

    QWidget& window_;
    PatternDocument& document_;
    GridView& view_;
    QStatusBar& statusBar_;
    CommandRunner guard_;
    EditActions* actions_;
    SelectionOverlay* overlay_;
    ColumnSelection selection_;
    ColumnClipboard clipboard_;
    bool selecting_ = false;
    bool drawing_ = false;
    bool strokeState_ = false;
    unsigned strokeSerial_ = 0;
    CellPosition strokeAt_;
};
