#include "ui/EditCommand.h"

#include "ui/PatternDocument.h"

#include <utility>

EditCommand::EditCommand(PatternDocument& document, std::unique_ptr<EditRecord> record)
    : document_(document), record_(std::move(record))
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
    document_.apply(*record_);
}

void EditCommand::undo()
{
    document_.revert(*record_);
}
