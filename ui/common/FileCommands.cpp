/*
 * Puts the questions and messages of the file commands on screen and turns paths and dates into
 * standard strings. SaveThroughPrompt ties most of it together: the dialog yields a path,
 * ConfirmOverwrite may stop there, and LocalPath encodes the path for the writer.
 */
#include "ui/common/FileCommands.h"

#include "output/PatternFile.h"
#include "output/TextFileWriter.h"
#include "ui/common/CaptionFit.h"
#include "ui/common/FileDialog.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

QString qtText(std::string_view text)
{
    // The length goes along because a string_view need not end in a NUL.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

bool FileCommands::ConfirmOverwrite(QWidget* parent, const QString& path)
{
    const QFileInfo target(path);
    // exists() follows links, so a link whose target is gone brings no question.
    if (!target.exists() || target.isDir())
        return true;
    QMessageBox box(QMessageBox::NoIcon, qtText(OverwriteCaption), qtText(OverwriteQuestion),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    CaptionFit::widenForCaption(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

bool FileCommands::SaveThroughPrompt(FileDialog& dialog, QWidget* parent, const std::function<std::string()>& text)
{
    if (!dialog.execute())
        return false;
    const QString path = dialog.fileName();
    if (!ConfirmOverwrite(parent, path))
        return false;
    // The text is made before the writer is entered, so if making it raises, the writer never
    // runs.
    WriteTextFile(LocalPath(path), text());
    return true;
}

void FileCommands::ShowNotPatternFile(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, qtText(PatternFile::NotPatternFileCaption),
                    qtText(PatternFile::NotPatternFileMessage), QMessageBox::Ok, parent);
    box.exec();
}

std::string FileCommands::LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string FileCommands::TodayText()
{
    // Asks the system's locale, which a default set within the program does not change.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}
