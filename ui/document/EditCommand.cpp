#include "ui/document/EditCommand.h"

#include <utility>

EditCommand::EditCommand(Target& target, std::unique_ptr<EditRecord> record)
    : target_(target), record_(std::move(record))
{
}

int EditCommand::id() const
{
    return record_->mergeKey();
}

bool EditCommand::mergeWith(const QUndoCommand* other)
{
    // The history asks only when both ids agree, and only edit commands are
    // pushed onto it.
    if (!record_->absorb(*static_cast<const EditCommand*>(other)->record_))
        return false;
    setObsolete(!record_->changesSomething());
    return true;
}

void EditCommand::redo()
{
    target_.apply(*record_);
}

void EditCommand::undo()
{
    target_.revert(*record_);
}
