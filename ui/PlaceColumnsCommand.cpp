/*
 * Redo sets the new width before writing the columns; undo restores the columns first and then the
 * old width, the reverse order.
 */
#include "ui/PlaceColumnsCommand.h"

#include "model/DotData.h"
#include "ui/Unit1.h"

#include <utility>

PlaceColumnsCommand::PlaceColumnsCommand(TMainForm& form, PlaceColumnsRecord record)
    : form_(form), record_(std::move(record))
{
}

void PlaceColumnsCommand::redo()
{
    form_.ApplyWidth(record_.widthAfter());
    record_.apply(DotData);
    form_.Refresh();
}

void PlaceColumnsCommand::undo()
{
    record_.revert(DotData);
    form_.ApplyWidth(record_.widthBefore());
    form_.Refresh();
}
