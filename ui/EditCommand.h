#pragma once

#include "model/EditRecord.h"

#include <QUndoCommand>

#include <memory>

class PatternDocument;

// An entry of the document's history: redo applies its record to the
// document, undo reverts it. Entries whose records share a merge key take
// in the ones pushed after them; one whose record then changes nothing
// leaves the history.
class EditCommand : public QUndoCommand {
public:
    EditCommand(PatternDocument& document, std::unique_ptr<EditRecord> record);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    PatternDocument& document_;
    std::unique_ptr<EditRecord> record_;
};
