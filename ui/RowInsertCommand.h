#pragma once

#include "model/RowInsertRecord.h"

#include <QUndoCommand>

class TMainForm;

// "縦・上に挿入" and "縦・下に挿入" in the window's history. One that names no
// cell is obsolete from the start: it would change nothing.
class RowInsertCommand : public QUndoCommand {
public:
    RowInsertCommand(TMainForm& form, RowInsertRecord::Direction direction, int column, int row);

    void redo() override;
    void undo() override;

private:
    TMainForm& form_;
    RowInsertRecord record_;
};
