#include "ui/ExportCommands.h"

#include "model/DotData.h"
#include "ui/ExportDialog.h"
#include "ui/ExportSettingsStore.h"
#include "ui/TSpinEdit.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

ExportCommands::ExportCommands(QMenu* menu, TMainForm* form) : QObject(form), form_(form), import_(form)
{
    ExportSettings1 = menu->addAction(QStringLiteral("書き出し設定..."));
    ExportSettings1->setObjectName(QStringLiteral("ExportSettings1"));
    ReadData1 = menu->addAction(QStringLiteral("データ文を読み込む..."));
    ReadData1->setObjectName(QStringLiteral("ReadData1"));
    connect(ExportSettings1, &QAction::triggered, this, &ExportCommands::ExportSettings1Click);
    connect(ReadData1, &QAction::triggered, this, &ExportCommands::ReadData1Click);
}

ExportCommands::~ExportCommands()
{
    // The window goes with the dialog still open: keep what it shows. The
    // dialog goes first, before the window's history and spinner that it
    // listens to.
    if (dialog_) {
        ExportSettingsStore::save(dialog_->settings());
        delete dialog_;
    }
}

ExportDialog* ExportCommands::dialog() const
{
    return dialog_;
}

void ExportCommands::createDialog()
{
    dialog_ = new ExportDialog(
        DotData, [form = form_] { return form->SpinEdit1->value(); },
        [form = form_](const std::function<void()>& command) { form->runCommand(command); }, form_);
    Export::Settings settings = ExportSettingsStore::load();
    settings.directive = form_->Edit1->text().toStdString();
    dialog_->setSettings(settings);
    // Every edit of the pattern and its width passes the history; a run of
    // spinner steps is merged into one entry, so the spinner is heard too.
    connect(form_->UndoStack, &QUndoStack::indexChanged, dialog_, &ExportDialog::refresh);
    connect(form_->SpinEdit1, &TSpinEdit::OnChange, dialog_, &ExportDialog::refresh);
    connect(dialog_, &QDialog::finished, this, [this] { ExportSettingsStore::save(dialog_->settings()); });
}

void ExportCommands::ExportSettings1Click()
{
    if (!dialog_) {
        createDialog();
    } else if (!dialog_->isVisible()) {
        dialog_->DirectiveEdit->setText(form_->Edit1->text());
        dialog_->refresh();
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void ExportCommands::ReadData1Click()
{
    form_->runCommand([this] {
        const Export::Layout layout = dialog_ ? dialog_->settings().layout : ExportSettingsStore::load().layout;
        if (const auto pattern = import_.read(layout))
            form_->ApplyReadPattern(pattern->grid, pattern->width);
    });
}
