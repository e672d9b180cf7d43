#include "ui/common/FileDialog.h"

#include "ui/common/DialogFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>

FileDialog::FileDialog(AcceptMode mode, QWidget* parent) : QFileDialog(parent)
{
    setOption(DontUseNativeDialog);
    setOption(DontConfirmOverwrite);
    setAcceptMode(mode);
    // A name that does not exist is accepted in both modes: Read then
    // reports the missing file itself.
    setFileMode(AnyFile);
    setDefaultSuffix(QString());
}

void FileDialog::setFilter(std::string_view filter)
{
    QStringList filters;
    for (const std::string& entry : DialogFilter::nameFilters(filter))
        filters << QString::fromStdString(entry);
    setNameFilters(filters);
}

QLineEdit* FileDialog::nameBox() const
{
    // Qt's dialog names it so; no public call reaches it.
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void FileDialog::offerFileName()
{
    if (!fileName_.isEmpty()) {
        selectFile(fileName_);
        return;
    }
    // selectFile() ignores an empty name.
    if (QLineEdit* box = nameBox())
        box->clear();
}

void FileDialog::done(int result)
{
    // Enter confirms the dialog while the list of completions for the typed
    // name is open, and Qt leaves that list on screen, holding the mouse
    // until the next click.
    // popup() would make a list when there is none, so it is asked for only
    // while some popup is open.
    if (QLineEdit* box = nameBox(); box && box->completer() && QApplication::activePopupWidget())
        box->completer()->popup()->hide();
    QFileDialog::done(result);
}

bool FileDialog::execute()
{
    offerFileName();
    if (exec() != Accepted)
        return false;
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return false;
    fileName_ = chosen.front();
    return true;
}
