#pragma once

#include "model/ToggleRecord.h"

#include <QUndoCommand>

class TMainForm;

// A left click's dot switch in the window's history; both ways repaint the
// one dot.
class ToggleCommand : public QUndoCommand {
public:
    ToggleCommand(TMainForm& form, int column, int row);

    void redo() override;
    void undo() override;

private:
    TMainForm& form_;
    ToggleRecord record_;
};
