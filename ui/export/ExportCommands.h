#pragma once

#include "ui/export/DataImportCommand.h"
#include "ui/export/ExportDialog.h"

#include <QObject>
#include <QPointer>

#include <functional>

class PatternDocument;
class QAction;
class QMenu;

// The "書き出し" menu: "書き出し設定..." shows the export dialog beside the
// window (its preview follows every change of the document and its
// settings are kept between runs; its directive starts from the panel's),
// "データ文を読み込む..." puts the pattern that data statements hold in
// place of the current one as one entry of the history, read with the
// dialog's layout, which its read step shows and may change.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(QMenu* menu, PatternDocument& document, std::function<QString()> panelDirective,
                   CommandRunner run, QWidget* parent);
    ~ExportCommands() override;

    // The dialog once it was first shown; null before.
    ExportDialog* dialog() const { return dialog_; }
    DataImportCommand& importCommand() { return import_; }

    QAction* ExportSettings1;
    QAction* ReadData1;

public slots:
    void ExportSettings1Click();
    void ReadData1Click();

private:
    void createDialog();
    // Stores what the dialog shows for the next run.
    void keepSettings();
    // The layout of the export settings: the dialog's, or the stored one.
    Export::Layout layout() const;
    // Makes layout the export settings' layout, shown and stored.
    void keepLayout(const Export::Layout& layout);

    PatternDocument& document_;
    std::function<QString()> panelDirective_;
    CommandRunner run_;
    QWidget* parent_;
    QPointer<ExportDialog> dialog_;
    DataImportCommand import_;
};
