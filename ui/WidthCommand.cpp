/*
 * Sets the spinner to one of two stored widths and folds successive changes together.
 */
#include "ui/WidthCommand.h"

#include "ui/Unit1.h"

namespace {

// Only width entries share this id, so only they merge.
constexpr int WidthCommandId = 1;

} // namespace

WidthCommand::WidthCommand(TMainForm& form, int before, int after)
    : form_(form), before_(before), after_(after)
{
}

int WidthCommand::id() const
{
    return WidthCommandId;
}

bool WidthCommand::mergeWith(const QUndoCommand* other)
{
    // The cast relies on the stack offering only commands with an equal id.
    after_ = static_cast<const WidthCommand*>(other)->after_;
    // Merging 32 to 40 with 40 to 32 leaves 32 on both sides.
    setObsolete(before_ == after_);
    return true;
}

void WidthCommand::redo()
{
    form_.ApplyWidth(after_);
}

void WidthCommand::undo()
{
    form_.ApplyWidth(before_);
}
