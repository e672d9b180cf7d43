/*
 * Swaps grid and width with the record, which then holds the state just replaced; the same swap
 * therefore serves redo and undo, as long as they alternate.
 */
#include "ui/WholeGridCommand.h"

#include "model/DotData.h"
#include "ui/TSpinEdit.h"
#include "ui/Unit1.h"

WholeGridCommand::WholeGridCommand(TMainForm& form, const DotGrid& grid, int width)
    : form_(form), record_(grid, width)
{
}

void WholeGridCommand::redo()
{
    exchange();
}

void WholeGridCommand::undo()
{
    exchange();
}

void WholeGridCommand::exchange()
{
    int width = form_.SpinEdit1->value();
    record_.exchange(DotData, width);
    form_.ApplyWidth(width);
    form_.Refresh();
}
