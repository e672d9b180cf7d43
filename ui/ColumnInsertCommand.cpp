#include "ui/ColumnInsertCommand.h"

#include "model/DotData.h"
#include "ui/Unit1.h"

#include <utility>

ColumnInsertCommand::ColumnInsertCommand(TMainForm& form, ColumnInsertRecord record)
    : form_(form), record_(std::move(record))
{
    setObsolete(!record_.changesSomething());
}

void ColumnInsertCommand::redo()
{
    // The band is widened before the columns move, so that the shift sees
    // the new width, as the menu command has always done.
    form_.ApplyWidth(record_.widthAfter());
    record_.apply(DotData);
    form_.Refresh();
}

void ColumnInsertCommand::undo()
{
    record_.revert(DotData);
    form_.ApplyWidth(record_.widthBefore());
    form_.Refresh();
}
