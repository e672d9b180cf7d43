#pragma once

#include "model/EditRecord.h"
#include "model/PatternState.h"
#include "ui/document/EditCommand.h"

#include <QObject>
#include <QString>

#include <memory>

class QUndoStack;

// The pattern as every view sees it: the grid and the width, changed only
// by edit records pushed onto its history, and a signal for each kind of
// change so that the band, the width spinner and any later view follow.
// The grid is held by reference (the editor's is DotData); reading it is
// free, writing goes through push.
class PatternDocument : public QObject, private EditCommand::Target {
    Q_OBJECT

public:
    // The history keeps this many entries; older ones fall out.
    static constexpr int HistoryLimit = 1000;

    PatternDocument(DotGrid& grid, int width, QObject* parent = nullptr);

    const DotGrid& grid() const noexcept { return state_.grid(); }
    int width() const noexcept { return state_.width(); }

    // The undo history: its undo and redo revert and reapply the records.
    QUndoStack* history() const noexcept { return history_; }

    // Applies the record and keeps it as one entry of the history, merged
    // into the entry before when the two records agree to. A record that
    // would change nothing is dropped, so that it leaves the redo entries
    // alone. The step's name is what the undo and redo entries of the
    // menu show.
    void push(std::unique_ptr<EditRecord> record, const QString& step = {});

    // Takes the width a view shows instead of one it was given, when the
    // view could only show it brought into its range; no entry is made.
    void adoptShownWidth(int width);

signals:
    // The width changed; sent before the cells' signal of the same edit.
    void widthChanged(int width);
    // One cell switched.
    void cellChanged(int column, int row);
    // Cells of columns first..last changed.
    void columnsChanged(int first, int last);
    // Any cell of the grid may have changed.
    void gridChanged();
    // Once per edit that changed the width or any cell, after the signals
    // above: for views that take the whole pattern again on any change.
    void changed();

private:
    void apply(EditRecord& record) override;
    void revert(EditRecord& record) override;
    void announce(const PatternChange& change, int widthBefore);

    PatternState state_;
    QUndoStack* history_;
};
