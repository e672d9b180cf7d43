/*
 * Turns edit records into undoable entries and tells the views what each one changed. A record
 * passed to push is wrapped in a command, and the stack's push runs its redo at once, which comes
 * back here through apply; undo comes back through revert. Both finish in announce, which sends
 * the signals.
 */
#include "ui/document/PatternDocument.h"

#include <QUndoStack>

PatternDocument::PatternDocument(DotGrid& grid, int width, QObject* parent)
    : QObject(parent), state_(grid, width), history_(new QUndoStack(this))
{
    // Qt accepts a limit only while the stack is empty, so it is set before anything can be
    // pushed.
    history_->setUndoLimit(HistoryLimit);
}

void PatternDocument::push(std::unique_ptr<EditRecord> record, const QString& step)
{
    if (!record->changesSomething())
        return;
    auto* command = new EditCommand(*this, std::move(record));
    command->setText(step);
    // A merge may delete the command here, so it is not used afterwards.
    history_->push(command);
}

void PatternDocument::adoptShownWidth(int width)
{
    // Also ends the loop when a view answers widthChanged by adopting the same width.
    if (width == state_.width())
        return;
    state_.setWidth(width);
    emit widthChanged(width);
    emit changed();
}

void PatternDocument::apply(EditRecord& record)
{
    const int widthBefore = state_.width();
    record.apply(state_);
    announce(record.change(), widthBefore);
}

void PatternDocument::revert(EditRecord& record)
{
    const int widthBefore = state_.width();
    record.revert(state_);
    announce(record.change(), widthBefore);
}

void PatternDocument::announce(const PatternChange& change, int widthBefore)
{
    const bool widthMoved = change.width && state_.width() != widthBefore;
    if (widthMoved)
        emit widthChanged(state_.width());
    switch (change.cells) {
    case PatternChange::Cells::None:
        break;
    case PatternChange::Cells::One:
        emit cellChanged(change.firstColumn, change.row);
        break;
    case PatternChange::Cells::Columns:
        emit columnsChanged(change.firstColumn, change.lastColumn);
        break;
    case PatternChange::Cells::All:
        emit gridChanged();
        break;
    }
    if (widthMoved || change.cells != PatternChange::Cells::None)
        emit changed();
}
