/*
 * Applies and reverts a row insertion on the shared DotData, refreshing the window after each.
 */
#include "ui/RowInsertCommand.h"

#include "model/DotData.h"
#include "ui/Unit1.h"

RowInsertCommand::RowInsertCommand(TMainForm& form, RowInsertRecord::Direction direction,
                                   int column, int row)
    : form_(form), record_(DotData, direction, column, row)
{
    // QUndoStack deletes an obsolete command after its redo() instead of keeping it.
    setObsolete(!record_.changesGrid());
}

void RowInsertCommand::redo()
{
    record_.apply(DotData);
    form_.Refresh();
}

void RowInsertCommand::undo()
{
    record_.revert(DotData);
    form_.Refresh();
}
