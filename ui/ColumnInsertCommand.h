#pragma once

#include "model/ColumnInsertRecord.h"

#include <QUndoCommand>

class TMainForm;

// "1つ横に挿入" and "8つ横に挿入" in the window's history; the eight-column
// insert's widening is part of the same entry. One that would change
// nothing is obsolete from the start.
class ColumnInsertCommand : public QUndoCommand {
public:
    ColumnInsertCommand(TMainForm& form, ColumnInsertRecord record);

    void redo() override;
    void undo() override;

private:
    TMainForm& form_;
    ColumnInsertRecord record_;
};
