/*
 * Puts the text entry item into a menu and onto the form; each trigger runs a modal dialog, turns
 * its columns into a record against the current pattern and pushes that as one command.
 */
#include "ui/TextEntryAction.h"

#include "model/DotData.h"
#include "model/PlaceColumnsRecord.h"
#include "model/RecordedCell.h"
#include "ui/PlaceColumnsCommand.h"
#include "ui/TSpinEdit.h"
#include "ui/TextEntryDialog.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

TextEntryAction::TextEntryAction(QMenu& menu, TMainForm& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("TextEntry"));
    action_ = menu.addAction(QStringLiteral("文字を入力..."));
    action_->setObjectName(QStringLiteral("TextEntry1"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // The window's own shortcut, whichever of its controls has the focus.
    action_->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action_);
    connect(action_, &QAction::triggered, this, &TextEntryAction::run);
}

void TextEntryAction::run()
{
    // The dialog runs inside the form's guard too, so an exception while it is open is handled
    // like one from the edit.
    form_.runCommand([this] {
        const int width = form_.SpinEdit1->value();
        const int at = ColumnPlacement::targetColumn(Click);
        TextEntryDialog dialog(fonts_, width, at, &form_);
        if (dialog.exec() != QDialog::Accepted)
            return;
        auto record = PlaceColumnsRecord::make(DotData, width, at, dialog.columns(), dialog.mode());
        // No record means nothing to place, and the history gets no entry.
        if (record)
            form_.UndoStack->push(new PlaceColumnsCommand(form_, std::move(*record)));
    });
}
