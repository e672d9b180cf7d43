/*
 * Adds the menu action that saves the pattern as a firmware folder and runs it from choice to
 * writing. Each trigger builds a new dialog, fills it from start_() and, once accepted, hands its
 * folder and settings to FirmwareFolder::save() with the document's grid and width. The document
 * is held by reference and must outlive this object.
 */
#include "ui/export/FirmwareCommand.h"

#include "output/ErrorText.h"
#include "output/FirmwareFolder.h"
#include "output/FirmwareFolderError.h"
#include "output/FirmwareText.h"
#include "ui/document/PatternDocument.h"
#include "ui/export/FirmwareDialog.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

FirmwareCommand::FirmwareCommand(QMenu* menu, const PatternDocument& document, StartSettings start, QWidget* window)
    : QObject(window), document_(document), start_(std::move(start)), window_(window)
{
    SaveFirmware1 = menu->addAction(QStringLiteral("ファームウェアとして保存..."));
    SaveFirmware1->setObjectName(QStringLiteral("SaveFirmware1"));
    connect(SaveFirmware1, &QAction::triggered, this, &FirmwareCommand::SaveFirmware1Click);
}

void FirmwareCommand::SaveFirmware1Click()
{
    FirmwareDialog dialog(window_);
    // Asked at each opening, so the dialog follows settings changed since the last one.
    dialog.setSettings(start_());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string folder = dialog.folder().toStdString();
    try {
        FirmwareFolder::save(folder, document_.grid(), document_.width(), dialog.settings());
    } catch (const EFirmwareFolderError& error) {
        QMessageBox::critical(window_, QStringLiteral("ファームウェアとして保存"),
                              QString::fromStdString(error.path() + ": " + ErrorText::boxText(error.message())));
    }
}
