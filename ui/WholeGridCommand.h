#pragma once

#include "model/WholeGridRecord.h"

#include <QUndoCommand>

class TMainForm;

// "新規作成" or a read pattern in the window's history: the grid and the
// width replaced at once.
class WholeGridCommand : public QUndoCommand {
public:
    WholeGridCommand(TMainForm& form, const DotGrid& grid, int width);

    void redo() override;
    void undo() override;

private:
    void exchange();

    TMainForm& form_;
    WholeGridRecord record_;
};
