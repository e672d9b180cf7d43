#pragma once

#include "model/PlaceColumnsRecord.h"

#include <QUndoCommand>

class TMainForm;

// A block of columns inserted or written over the pattern, with the width
// grown to hold it, as one entry of the window's history.
class PlaceColumnsCommand : public QUndoCommand {
public:
    PlaceColumnsCommand(TMainForm& form, PlaceColumnsRecord record);

    void redo() override;
    void undo() override;

private:
    TMainForm& form_;
    PlaceColumnsRecord record_;
};
