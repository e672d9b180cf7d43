#include "FileDialog.h"

#include "DialogFilter.h"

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

void FileDialog::offerFileName()
{
    if (!fileName_.isEmpty()) {
        selectFile(fileName_);
        return;
    }
    // selectFile() ignores an empty name, so the name box is emptied
    // directly; it is the one line edit of Qt's dialog named so.
    if (auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nameBox->clear();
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
