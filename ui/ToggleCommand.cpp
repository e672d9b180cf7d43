/*
 * Applies or reverts a one-cell record on the shared pattern; push() runs redo(), so that is where
 * the click takes effect.
 */
#include "ui/ToggleCommand.h"

#include "model/DotData.h"
#include "ui/Unit1.h"

ToggleCommand::ToggleCommand(TMainForm& form, int column, int row)
    : form_(form), record_(column, row)
{
}

void ToggleCommand::redo()
{
    record_.apply(DotData);
    form_.RepaintCell(record_.column(), record_.row());
}

void ToggleCommand::undo()
{
    record_.revert(DotData);
    form_.RepaintCell(record_.column(), record_.row());
}
