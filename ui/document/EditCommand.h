#pragma once

#include "model/EditRecord.h"

#include <QUndoCommand>

#include <memory>

// An entry of the document's history: redo applies its record to the
// document, undo reverts it. Entries whose records share a merge key take
// in the ones pushed after them; one whose record then changes nothing
// leaves the history.
class EditCommand : public QUndoCommand {
public:
    // What the records are applied to and reverted on: the document, which
    // then tells its views.
    class Target {
    public:
        virtual void apply(EditRecord& record) = 0;
        virtual void revert(EditRecord& record) = 0;

    protected:
        ~Target() = default;
    };

    EditCommand(Target& target, std::unique_ptr<EditRecord> record);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    Target& target_;
    std::unique_ptr<EditRecord> record_;
};
