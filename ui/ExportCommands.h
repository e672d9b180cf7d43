#pragma once

#include "ui/DataImportCommand.h"

#include <QObject>
#include <QPointer>

class ExportDialog;
class QAction;
class QMenu;
class TMainForm;

// The "書き出し" menu: "書き出し設定..." shows the export dialog beside the
// window (its preview follows every edit of the pattern and its settings
// are kept between runs), "データ文を読み込む..." puts the pattern that data
// statements hold in place of the current one as one entry of the history,
// read with the dialog's layout.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(QMenu* menu, TMainForm* form);
    ~ExportCommands() override;

    // The dialog once it was first shown; null before.
    ExportDialog* dialog() const;
    DataImportCommand& dataImport() { return import_; }

    QAction* ExportSettings1;
    QAction* ReadData1;

public slots:
    void ExportSettings1Click();
    void ReadData1Click();

private:
    void createDialog();

    TMainForm* form_;
    QPointer<ExportDialog> dialog_;
    DataImportCommand import_;
};
