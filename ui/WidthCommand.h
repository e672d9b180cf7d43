#pragma once

#include <QUndoCommand>

class TMainForm;

// A change of the pattern width made on the spinner. The spinner has
// already shown the new width when the entry is pushed, so the first redo
// finds nothing to do. Successive changes merge into one entry, and one
// that ends where it began leaves the history.
class WidthCommand : public QUndoCommand {
public:
    WidthCommand(TMainForm& form, int before, int after);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    TMainForm& form_;
    int before_;
    int after_;
};
