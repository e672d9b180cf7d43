#include "ui/export/ExportCommands.h"

#include "model/WholeGridRecord.h"
#include "ui/export/ExportSettingsStore.h"
#include "ui/window/PlacedWindow.h"
#include "ui/document/PatternDocument.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

ExportCommands::ExportCommands(QMenu* menu, PatternDocument& document, std::function<QString()> panelDirective,
                               CommandRunner run, QWidget* parent)
    : QObject(parent), document_(document), panelDirective_(std::move(panelDirective)), run_(std::move(run)),
      parent_(parent), import_(parent)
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
    // dialog goes first, before the document it listens to.
    if (dialog_) {
        ExportSettingsStore::save(dialog_->settings());
        delete dialog_;
    }
}

void ExportCommands::createDialog()
{
    dialog_ = new ExportDialog(
        document_.grid(), [document = &document_] { return document->width(); }, run_, parent_);
    new PlacedWindow(*dialog_, *parent_, QStringLiteral("windows/export"));
    Export::Settings settings = ExportSettingsStore::load();
    settings.directive = panelDirective_().toStdString();
    dialog_->setSettings(settings);
    connect(&document_, &PatternDocument::changed, dialog_, &ExportDialog::refresh);
    connect(dialog_, &QDialog::finished, this, [this] { ExportSettingsStore::save(dialog_->settings()); });
}

void ExportCommands::ExportSettings1Click()
{
    if (!dialog_) {
        createDialog();
    } else if (!dialog_->isVisible()) {
        dialog_->DirectiveEdit->setText(panelDirective_());
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void ExportCommands::ReadData1Click()
{
    run_([this] {
        const Export::Layout layout = dialog_ ? dialog_->settings().layout : ExportSettingsStore::load().layout;
        if (const auto pattern = import_.read(layout))
            document_.push(std::make_unique<WholeGridRecord>(pattern->grid, pattern->width), ReadData1->text());
    });
}
