/*
 * Runs the two export menu commands and keeps the export settings between them and the store. The
 * dialog is made on the first request and then reused; while it exists its controls are the
 * current settings, and before that the stored ones are. Reading data statements starts from that
 * same layout, and the layout confirmed there goes back to both the dialog and the store. Settings
 * are also stored when the dialog finishes and when this object is destroyed.
 */
#include "ui/export/ExportCommands.h"

#include "model/WholeGridRecord.h"
#include "output/DataStatementReader.h"
#include "ui/export/ExportSettingsStore.h"
#include "ui/band/GridView.h"
#include "ui/common/PlacedWindow.h"
#include "ui/document/PatternDocument.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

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
        keepSettings();
        delete dialog_;
    }
}

void ExportCommands::createDialog()
{
    // The dialog refers to the document's grid and asks for the width on each use, so it follows
    // later changes without being handed a new pattern.
    dialog_ = new ExportDialog(
        document_.grid(), [document = &document_] { return document->width(); }, run_, parent_);
    new PlacedWindow(*dialog_, *parent_, QStringLiteral("windows/export"), GridView::bandOnScreenOf(*parent_));
    Export::Settings settings = ExportSettingsStore::load();
    // The panel's directive replaces the stored one in the settings shown.
    settings.directive = panelDirective_().toStdString();
    // The counts first: the settings' own count is the one of their syntax.
    dialog_->setPerLineBySyntax(ExportSettingsStore::loadPerLine());
    dialog_->setSettings(settings);
    connect(&document_, &PatternDocument::changed, dialog_, &ExportDialog::refresh);
    // QDialog emits finished for accepting and rejecting alike, so either way of closing stores
    // the settings.
    connect(dialog_, &QDialog::finished, this, &ExportCommands::keepSettings);
}

void ExportCommands::keepSettings()
{
    ExportSettingsStore::save(dialog_->settings());
    ExportSettingsStore::savePerLine(dialog_->perLineBySyntax());
}

void ExportCommands::ExportSettings1Click()
{
    // Three cases: a new dialog takes the panel's directive in createDialog(), a hidden one takes
    // it again here, and a visible one is only raised, so a directive being typed in it is not
    // overwritten.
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
    // Nothing in here catches the errors of the read; they go out to run_. They are raised before
    // the document or the settings are touched.
    run_([this] {
        const std::string directive =
            dialog_ ? dialog_->settings().directive : panelDirective_().toStdString();
        const auto read = import_.read(layout(), directive);
        if (!read)
            return;
        keepLayout(read->layout);
        document_.push(std::make_unique<WholeGridRecord>(read->pattern->grid, read->pattern->width), ReadData1->text());
        // The window's status bar tells what was left out, as the exporter's
        // standard error does.
        auto* statusBar = parent_->findChild<QStatusBar*>();
        if (statusBar && read->skippedLines > 0)
            statusBar->showMessage(QString::fromStdString(DataStatements::skippedLinesText(read->skippedLines)));
    });
}

Export::Layout ExportCommands::layout() const
{
    // The stored settings can lag behind an open dialog, so the dialog comes first when there is
    // one.
    return dialog_ ? dialog_->settings().layout : ExportSettingsStore::load().layout;
}

void ExportCommands::keepLayout(const Export::Layout& layout)
{
    if (dialog_)
        dialog_->showLayout(layout);
    // save() is given whole settings, so the other fields are fetched first and only the layout is
    // replaced. Without a dialog they come from the store.
    Export::Settings settings = dialog_ ? dialog_->settings() : ExportSettingsStore::load();
    settings.layout = layout;
    ExportSettingsStore::save(settings);
}
