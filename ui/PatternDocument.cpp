/*
 * Owns the pattern's state and its undo history, and reports changes by signal. push() wraps a
 * record in an EditCommand, whose redo and undo come back through apply() and revert(); both
 * change the state first and then let announce() emit what the record's change describes.
 */
#include "ui/PatternDocument.h"

#include <QUndoStack>

PatternDocument::PatternDocument(DotGrid& grid, int width, QObject* parent)
    : QObject(parent), state_(grid, width), history_(new QUndoStack(this))
{
    history_->setUndoLimit(HistoryLimit);
}

void PatternDocument::push(std::unique_ptr<EditRecord> record)
{
    if (!record->changesSomething())
        return;
    // QUndoStack::push() calls redo() at once, so the record is applied here.
    history_->push(new EditCommand(*this, std::move(record)));
}

// Sets the width directly, without an entry in the history.
void PatternDocument::adoptShownWidth(int width)
{
    if (width == state_.width())
        return;
    state_.setWidth(width);
    emit widthChanged(width);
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
    // The width goes out before the cells, and only if it really differs.
    if (change.width && state_.width() != widthBefore)
        emit widthChanged(state_.width());
    switch (change.cells) {
    case PatternChange::Cells::None:
        return;
    case PatternChange::Cells::One:
        emit cellChanged(change.firstColumn, change.row);
        return;
    case PatternChange::Cells::Columns:
        emit columnsChanged(change.firstColumn, change.lastColumn);
        return;
    case PatternChange::Cells::All:
        emit gridChanged();
        return;
    }
}
